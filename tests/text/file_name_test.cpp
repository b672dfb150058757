#include "text/file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FileName, TheNamePartGetsTheExtension)
{
    struct Case {
        const char* path;
        const char* extension;
        const char* expected;
    };
    const Case cases[] = {
            {"/home/me/Sheet", "html", "/home/me/Sheet.html"},       // no extension: added
            {"/home/me/Sheet.txt", "html", "/home/me/Sheet.html"},   // another one: replaced
            {"/home/me/Sheet.HTML", "html", "/home/me/Sheet.HTML"},  // the same in capitals: kept
            {"/home/me/Study.qzm", "qzm", "/home/me/Study.qzm"},
            {"/home/my.docs/Sheet", "html", "/home/my.docs/Sheet.html"},  // a dot in a folder is no extension
            // "\" is a character of the name, and a dot before it begins the extension.
            {"/home/me/a\\b", "qzm", "/home/me/a\\b.qzm"},
            {"/home/my.docs/v1.2\\Study", "qzm", "/home/my.docs/v1.qzm"},
            {"/home/me/Chapter 1.2", "qzm", "/home/me/Chapter 1.qzm"},  // the text after the last dot is the extension
            {"/home/me/Sheet.", "html", "/home/me/Sheet.html"},
            {"Study", "qzm", "Study.qzm"},
            {"Study.qzm.txt", "qzm", "Study.qzm.qzm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithExtension(c.path, c.extension), c.expected) << c.path;
}

}  // namespace
