// Link files: only the http or https address of the [InternetShortcut]
// section's first URL line is ever opened.
#include <gtest/gtest.h>

#include <string>

#include "aquarium/InternetShortcut.h"
#include "support/HeadlessEngine.h"
#include "support/TempFolder.h"

namespace {

TEST(InternetShortcut, TakesOnlyAPlainWebAddressFromItsSection) {
    const struct {
        const char* text;
        // The address ShortcutUrl is expected to return; an empty one means the text yields
        // nothing to open.
        const char* url;
    } cases[] = {
        {"[InternetShortcut]\nURL=https://example.org/tavril\n", "https://example.org/tavril"},
        {"[InternetShortcut]\r\nurl =  http://example.org/a?b=c  \r\n", "http://example.org/a?b=c"},
        {"[internetshortcut]\nURL=HTTPS://EXAMPLE.ORG", "HTTPS://EXAMPLE.ORG"},
        {"[Other]\nURL=https://other.org/\n[InternetShortcut]\nIconIndex=0\nURL=https://example.org/\n",
         "https://example.org/"},
        {"URL=https://example.org/\n", ""},  // outside the section
        {"[InternetShortcut]\nURL=file:///etc/passwd\n", ""},
        {"[InternetShortcut]\nURL=javascript:alert(1)\n", ""},
        {"[InternetShortcut]\nURL=/usr/bin/xterm\n", ""},
        {"[InternetShortcut]\nURL=https://\n", ""},
        {"[InternetShortcut]\nURL=https:///etc/passwd\n", ""},
        {"[InternetShortcut]\nURL=-https://example.org\n", ""},
        {"[InternetShortcut]\nURL=https://example.org/a b\n", ""},
        {"[InternetShortcut]\nURL=https://example.org/\x01\n", ""},
        {"[InternetShortcut]\nURL=ftp://example.org/\nURL=https://example.org/\n", ""},  // the first one decides
        {"", ""},
    };
    // The whole result is compared, so the spaces and carriage return around an address must be
    // gone while its letter case stays as written. The text is printed with a failure to tell the
    // cases apart.
    for (const auto& c : cases) EXPECT_EQ(ShortcutUrl(c.text), c.url) << c.text;
}

TEST_F(HeadlessEngine, ALinkFileIsOpenedThroughThePlatformOnlyWithAWebAddress) {
    test::TempFolder dir;
    dir.Write("web.url", "[InternetShortcut]\nURL=https://example.org/\n");
    dir.Write("local.url", "[InternetShortcut]\nURL=file:///etc/passwd\n");
    // The address is the one that opens from web.url, so what sets this file apart is its bulk: 44
    // bytes of link, then 70000 signs and a line feed, 70045 in all.
    dir.Write("huge.url", "[InternetShortcut]\nURL=https://example.org/\n" + std::string(70000, '#') + "\n");
    EXPECT_TRUE(OpenInternetShortcut(drux(), (dir.Path() / "web.url").c_str()));
    EXPECT_FALSE(OpenInternetShortcut(drux(), (dir.Path() / "local.url").c_str()));
    EXPECT_FALSE(OpenInternetShortcut(drux(), (dir.Path() / "huge.url").c_str())) << "no link file is that large";
    EXPECT_FALSE(OpenInternetShortcut(drux(), (dir.Path() / "missing.url").c_str()));
    // The list covers all four calls. Exactly one entry shows that the refused files never reached
    // the platform, which the false results alone would not prove.
    EXPECT_EQ(backend().ShellTargets(), std::vector<std::string>{"https://example.org/"});
}

}  // namespace
