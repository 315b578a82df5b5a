/*
 * Checks what the URL readers and the form codec accept, give back and refuse.
 */
#include "wire/url.h"

#include <gtest/gtest.h>

namespace wire {
namespace {

TEST(Url, ReadsHostPortAndPath) {
    const auto url = ParseSocketUrl("wss://[::1]:7450/game");
    ASSERT_TRUE(url);
    EXPECT_TRUE(url->secure);
    EXPECT_EQ(url->host, "::1");
    // The host is kept without its brackets, and Authority puts them back, since an IPv6 address
    // has colons of its own.
    EXPECT_EQ(url->Authority(), "[::1]:7450");
    EXPECT_EQ(url->path, "/game");
    EXPECT_EQ(ParseWebUrl("https://a.example")->port, 443);
    // Port 0 is valid for listening, though a web URL with it is refused below.
    EXPECT_EQ(ParseListenAddress("127.0.0.1:0")->port, 0);
}

TEST(Url, RejectsWhatItCannotUse) {
    for (const char* text :
         {"", "a.example:80", "file:///etc/passwd", "http://", "http://a:0", "http://a:65536", "http://a:x",
          "http://user@a", "http://[::1", "http://a/x\r\nHost: b"}) {
        EXPECT_FALSE(ParseWebUrl(text)) << text;
    }
    EXPECT_FALSE(ParseListenAddress("localhost"));
}

TEST(Form, CarriesAnyTextAndRejectsBrokenEscapes) {
    // The second pair holds the form's own separators, so it survives only if both key and value
    // are escaped.
    const Form form = {{"score", "99/9"}, {"a&b", "c=d e+%"}, {"empty", ""}};
    EXPECT_EQ(DecodeForm(EncodeForm(form)), form);
    EXPECT_EQ(DecodeForm("a=b+c")->at("a"), "b c");
    for (const char* body : {"a", "a=%", "a=%4", "a=%zz"}) EXPECT_FALSE(DecodeForm(body)) << body;
}

}  // namespace
}  // namespace wire
