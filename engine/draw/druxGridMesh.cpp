/*
 * Keeps a grid of vertices relative to its own top left corner and draws every cell between them
 * as a textured quad. SetSourceRect reads the texture's size and sets the cell sizes, so
 * UseTexture belongs before it, and MoveNode and ResetNodes after it. DrawAt adds the screen
 * position to copies, so the stored nodes never pick it up.
 */
#include "engine/draw/druxGridMesh.h"

#include "engine/platform/c_DRUX.h"

c_DRUX* druxGridMesh::platform_ = nullptr;

namespace {

// A surface size, or the region's own size when there is none to read.
float Span(int surface, float region) {
    if (surface > 0) return float(surface);
    return region > 0.0f ? region : 1.0f;
}

}  // namespace

druxGridMesh::druxGridMesh(int columns, int rows) {
    platform_ = AcquireDrux(1);
    quad_.blend = DRUX_BLENDBIT_ALPHABLEND | DRUX_BLENDBIT_ZWRITE;
    // The cell sizes divide by columns - 1 and rows - 1.
    if (columns < 2 || rows < 2) return;
    // Set only once the size is accepted: a refused grid keeps 0 by 0, which makes Inside reject
    // every node and the loops run zero times.
    columns_ = columns;
    rows_ = rows;
    nodes_.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows),
                  VertexRecord{0.0f, 0.0f, 0.5f, 0xFFFFFFFFu, 0.0f, 0.0f});
}

druxGridMesh::~druxGridMesh() {
    if (platform_) platform_->DropRef();
}

// Texture coordinates stay as they were; a texture of another size needs SetSourceRect again.
void druxGridMesh::UseTexture(TextureHandle texture) { quad_.texture = texture; }

void druxGridMesh::SetBlend(int blend) { quad_.blend = blend; }

void druxGridMesh::PlaceRegularly(int column, int row) {
    VertexRecord& node = nodes_[Slot(column, row)];
    // Until SetSourceRect has run the cell sizes are 0, which puts every node at the top left.
    node.x = cellWidth_ * float(column);
    node.y = cellHeight_ * float(row);
}

void druxGridMesh::SetSourceRect(float x, float y, float w, float h) {
    if (nodes_.empty()) return;
    // A draw target's texture is stored top row first on every backend, so
    // v runs down the picture for the screen's capture as for any image.
    const bool textured = !IsNoTexture(quad_.texture) && platform_;
    // Coordinates run from 0 to 1 over the whole surface, hence its size and not the image's own.
    const float texW = Span(textured ? platform_->TextureWidth(quad_.texture, false) : 0, w);
    const float texH = Span(textured ? platform_->TextureHeight(quad_.texture, false) : 0, h);
    // Five columns of nodes make four cells: a width of 200 gives cells of 50. Column 2 then sits
    // at x 100, and with a region starting at 40 on a surface 256 wide its u is 140 / 256.
    cellWidth_ = w / float(columns_ - 1);
    cellHeight_ = h / float(rows_ - 1);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            PlaceRegularly(c, r);
            VertexRecord& node = nodes_[Slot(c, r)];
            node.u = (x + cellWidth_ * float(c)) / texW;
            node.v = (y + cellHeight_ * float(r)) / texH;
        }
    }
}

void druxGridMesh::ResetNodes(uint32_t argb, float z) {
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            PlaceRegularly(c, r);
            nodes_[Slot(c, r)].colour = argb;
            nodes_[Slot(c, r)].z = z;
        }
    }
}

void druxGridMesh::SetNodeColour(int column, int row, uint32_t argb) {
    if (Inside(column, row)) nodes_[Slot(column, row)].colour = argb;
}

void druxGridMesh::MoveNode(int column, int row, float dx, float dy, int reference) {
    if (!Inside(column, row)) return;
    VertexRecord& node = nodes_[Slot(column, row)];
    // Positions are set, not added to: column 2 with cells of 50 and dx 5 lands on 105 however
    // often it is called.
    switch (reference) {
    case OFFSET_FROM_NODE:
        node.x = cellWidth_ * float(column) + dx;
        node.y = cellHeight_ * float(row) + dy;
        break;
    case OFFSET_FROM_MIDDLE:
        node.x = cellWidth_ * float(columns_ - 1) / 2.0f + dx;
        node.y = cellHeight_ * float(rows_ - 1) / 2.0f + dy;
        break;
    default:
        node.x = dx;
        node.y = dy;
        break;
    }
}

void druxGridMesh::DrawAt(float x, float y) {
    if (!platform_) return;
    // One row and one column fewer than there are nodes, as each cell also uses the next ones.
    for (int r = 0; r + 1 < rows_; ++r) {
        for (int c = 0; c + 1 < columns_; ++c) {
            // Goes round the cell from its top left; row order would cross the quad's edges.
            const size_t corners[4] = {Slot(c, r), Slot(c + 1, r), Slot(c + 1, r + 1), Slot(c, r + 1)};
            for (int i = 0; i < 4; ++i) {
                quad_.v[i] = nodes_[corners[i]];
                quad_.v[i].x += x;
                quad_.v[i].y += y;
            }
            platform_->DrawQuad(&quad_);
        }
    }
}
