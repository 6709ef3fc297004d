// A grid of vertices laid over a region of a texture and drawn as one quad
// per cell, so that the picture can be bent, rippled and faded node by
// node. The screen transitions spread the screen's capture over one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/platform/DrawRecords.h"

class c_DRUX;

// Reference points of druxGridMesh::MoveNode.
enum : int {
    OFFSET_FROM_NODE = 0,    // the node's regular place
    OFFSET_FROM_ORIGIN = 1,  // the grid's top left (also any unknown value)
    OFFSET_FROM_MIDDLE = 2,  // the middle of the regular grid
};

class druxGridMesh {
public:
    // A grid needs at least 2 columns and 2 rows of nodes; a smaller one is
    // refused: it holds no nodes and draws nothing.
    druxGridMesh(int columns, int rows);
    druxGridMesh(const druxGridMesh&) = delete;
    druxGridMesh& operator=(const druxGridMesh&) = delete;
    ~druxGridMesh();

    // Not owned.
    void UseTexture(TextureHandle texture);
    // The region in texture pixels; every node goes to its regular place
    // with the texture coordinates of that place, keeping z and colour.
    // Without a texture the region is its own size (u and v run 0 to 1).
    void SetSourceRect(float x, float y, float w, float h);
    void SetBlend(int blend);
    // Every node to its regular place with that colour and z.
    void ResetNodes(uint32_t argb, float z);
    // A node outside the grid is ignored by both.
    void SetNodeColour(int column, int row, uint32_t argb);
    void MoveNode(int column, int row, float dx, float dy, int reference);
    // Each cell as one quad, row by row, the grid's top left at (x, y).
    void DrawAt(float x, float y);

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    float CellWidth() const { return cellWidth_; }
    float CellHeight() const { return cellHeight_; }
    // Relative to the grid's top left; the node must be inside the grid.
    const VertexRecord& Node(int column, int row) const { return nodes_[Slot(column, row)]; }

private:
    bool Inside(int column, int row) const { return column >= 0 && column < columns_ && row >= 0 && row < rows_; }
    size_t Slot(int column, int row) const { return static_cast<size_t>(column + row * columns_); }
    void PlaceRegularly(int column, int row);

    std::vector<VertexRecord> nodes_;
    int columns_ = 0, rows_ = 0;
    float cellWidth_ = 0.0f, cellHeight_ = 0.0f;
    QuadRecord quad_{};  // filled per cell; carries the texture and blend

    static c_DRUX* platform_;
};
