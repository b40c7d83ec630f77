/*
 * Pins the text returned by the static URL helpers for encoding, adding a query pair, reading
 * scheme and origin, and blanking a named value. The checks pass literals and compare strings, so
 * the tests share no state.
 */
#include <gtest/gtest.h>

#include "platform/net/Url.h"

using platform::Url;

TEST(UrlTest, EncodeLeavesOnlyUnreservedCharacters) {
    EXPECT_EQ(Url::Encode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(Url::Encode("a b&c=d?e/f#g+h%"), "a%20b%26c%3Dd%3Fe%2Ff%23g%2Bh%25");
    // Escaping works on bytes: the letter is two bytes in UTF-8, C3 and BC, and gives two escapes.
    EXPECT_EQ(Url::Encode("ü"), "%C3%BC");
    EXPECT_EQ(Url::Encode(""), "");
}

TEST(UrlTest, AppendQueryPicksTheRightSeparator) {
    // A base without a query gets "?", one ending in "?" or "&" gets nothing more, and one with a
    // pair gets "&". A fragment has to stay last, so the pair goes in before "#top".
    struct Case {
        const char* base;
        const char* expected;
    } cases[] = {
        {"https://h/p", "https://h/p?k=v%20w"},
        {"https://h/p?", "https://h/p?k=v%20w"},
        {"https://h/p?a=1", "https://h/p?a=1&k=v%20w"},
        {"https://h/p?a=1&", "https://h/p?a=1&k=v%20w"},
        {"https://h/p#top", "https://h/p?k=v%20w#top"},
    };
    for (const auto& c : cases) EXPECT_EQ(Url::AppendQuery(c.base, "k", "v w"), c.expected) << c.base;
}

TEST(UrlTest, SchemeAndOrigin) {
    EXPECT_EQ(Url::Scheme("HTTPS://Example.org/x"), "https");
    EXPECT_EQ(Url::Scheme("javascript:alert(1)"), "javascript");
    EXPECT_EQ(Url::Scheme("/relative/path"), "");
    EXPECT_EQ(Url::Scheme("1http://x"), "");
    // User info is dropped and the host lower-cased, while an explicit port stays.
    EXPECT_EQ(Url::Origin("https://User@Example.org:8443/a?b#c"), "https://example.org:8443");
    EXPECT_EQ(Url::Origin("http://127.0.0.1:80"), "http://127.0.0.1:80");
    EXPECT_EQ(Url::Origin("mailto:someone@example.org"), "");
    EXPECT_EQ(Url::Origin("file:///etc/passwd"), "");
}

TEST(UrlTest, RedactedLeavesTheNamedValueOut) {
    EXPECT_EQ(Url::Redacted("https://log.example/?apikey=SECRET123", "apikey"), "https://log.example/?apikey=");
    EXPECT_EQ(Url::Redacted("https://h/?a=1&apikey=S&b=2#f", "apikey"), "https://h/?a=1&apikey=&b=2#f");
    EXPECT_EQ(Url::Redacted("https://h/?xapikey=1", "apikey"), "https://h/?xapikey=1");
    EXPECT_EQ(Url::Redacted("https://h/", "apikey"), "https://h/");
}
