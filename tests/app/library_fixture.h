// Common base of the library command tests: the real main window over a fresh
// program folder, a folder of files to import from, and requesters that also
// record what the screen looked like when each box came up.
#pragma once

#include "app_window_fixture.h"
#include "studyfile/byte_buffer.h"
#include "studyfile/file_header.h"
#include "ui/files.h"

#include <cstdint>
#include <string>
#include <vector>

// Remembers, for every message box, whether the progress window was still
// open and the main window enabled at that moment.
class LibraryRequesters : public ui::ScriptedRequesters {
public:
    struct Moment {
        bool progressOpen = false;
        bool mainEnabled = false;
    };
    std::vector<Moment> moments;
    int Message(const std::string& title, const std::string& text, ui::MessageButtons buttons) override
    {
        moments.push_back({ui::WindowExists(app::ProgressWindowNumber), ui::WindowEnabled(app::MainWindow)});
        return ui::ScriptedRequesters::Message(title, text, buttons);
    }
};

class LibraryTest : public CommandWindowTest<LibraryRequesters> {
protected:
    LibraryTest() : CommandWindowTest("library") {}

    void SetUp() override
    {
        CommandWindowTest::SetUp();
        outside_ = outsideFolder_.path();
    }

    // A small finished study (or, with another marker, a draft or a stranger).
    static std::vector<std::uint8_t> StudyBytes(int questions, int marker = 215)
    {
        FileHeader h;
        h.fileMarker = static_cast<std::uint8_t>(marker);
        h.studyType = static_cast<std::uint8_t>(StudyType::Equals);
        h.questionCount = questions;
        h.editedDay = 15000;
        ByteWriter out;
        WriteFileHeader(out, h);
        WriteOptionsBlock(out, OptionsVariantOf(StudyType::Equals), OptionsBlock{});
        for (int i = 0; i < 8; ++i)
            out.Byte(questions);
        return out.Take();
    }

    void WriteStudy(const std::string& name, int questions = 3) const
    {
        WriteFileBytes(DataFile(name + ".qzm"), StudyBytes(questions));
    }
    // A file outside the program folder; returns its path.
    std::string Outside(const std::string& relative, const std::vector<std::uint8_t>& bytes) const
    {
        const std::string path = outside_ + relative;
        const std::string folder = ui::GetPathPart(path);
        if (!ui::DirectoryExists(folder)) ui::CreateDirectory(folder);
        WriteFileBytes(path, bytes);
        return path;
    }

    TempFolder outsideFolder_{"library-src"};
    std::string outside_;  // outsideFolder_'s path, ending in "/"
};
