/*
 * Checks the text helpers used when writing HTML. HtmlEscape must escape &, <, > and double quotes
 * while single quotes stay. UrlEncode must percent-encode everything but letters, digits and -_.~,
 * one UTF-8 byte at a time. The remaining checks cover the folder names derived from a study name
 * and a document path.
 */
#include "text/html_text.h"

#include <gtest/gtest.h>

namespace {

TEST(HtmlText, EscapesTheFourCharactersOfMarkupAndAttributes)
{
    EXPECT_EQ(HtmlEscape("a < b && c > \"d\" 'e'"), "a &lt; b &amp;&amp; c &gt; &quot;d&quot; 'e'");
    EXPECT_EQ(HtmlEscape("&amp;"), "&amp;amp;");  // escaped once more, shown as typed
    EXPECT_EQ(HtmlEscape("æøå"), "æøå");
    EXPECT_EQ(HtmlEscape(""), "");
}

TEST(HtmlText, UrlEncodingKeepsOnlyTheUnreservedCharacters)
{
    EXPECT_EQ(UrlEncode("My study-1_a.b~"), "My%20study-1_a.b~");
    EXPECT_EQ(UrlEncode("a/b?c#d%"), "a%2Fb%3Fc%23d%25");
    EXPECT_EQ(UrlEncode("\xC3\xA6"), "%C3%A6");
}

TEST(HtmlText, PictureFolderStaysUnderTheDocumentsFolder)
{
    EXPECT_EQ(PictureFolderName("Biology 1"), "Biology 1");
    EXPECT_EQ(PictureFolderName("a/b\\c\td"), "a_b_c_d");
    // A name of only dots turns into underscores and the empty name into one, so neither can name
    // the parent folder; a dot inside a name, as in v1.2, stays.
    EXPECT_EQ(PictureFolderName(".."), "__");
    EXPECT_EQ(PictureFolderName(""), "_");
    EXPECT_EQ(PictureFolderName("v1.2"), "v1.2");
    EXPECT_EQ(DocumentFolder("/home/me/sheet.html"), "/home/me/");
    EXPECT_EQ(DocumentFolder("/home/me/a\\sheet.html"), "/home/me/");  // "\" is part of the name
    EXPECT_EQ(DocumentFolder("sheet.html"), "");
}

}  // namespace
