// Requesters: message boxes and the file, folder, font and colour choosers.
//
// The program calls the free functions below. They go to the installed
// Requesters object: the real dialogs by default, or a ScriptedRequesters in
// tests, which records every box and answers from a queue.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace ui {

enum class MessageButtons { Ok, YesNo, YesNoCancel };

// Results of AskMessage.
inline constexpr int MessageOk = 1;
inline constexpr int MessageCancel = 2;
inline constexpr int MessageYes = 6;
inline constexpr int MessageNo = 7;

// Style flags of a font.
inline constexpr int FontBold = 256;
inline constexpr int FontItalic = 512;
inline constexpr int FontUnderline = 4;
inline constexpr int FontStrikeOut = 8;

struct FontChoice {
    std::string face;
    int size = 0;    // points
    int style = 0;   // FontBold | FontItalic | FontUnderline | FontStrikeOut
    int colour = 0;  // red + green*256 + blue*65536
};

// A file filter is "label|patterns|label|patterns...", patterns separated by ";"
// (for example "Pictures|*.png;*.jpg|All files|*.*"). filterIndex counts pairs from 0.
struct FileAnswer {
    std::vector<std::string> paths;  // empty when cancelled
    int filterIndex = 0;             // the filter chosen
};

class Requesters {
public:
    virtual ~Requesters() = default;
    // The modal message box over the window in front (FrontWindow()), which
    // it takes the keys from until it closes; returns MessageOk, MessageYes,
    // MessageNo or MessageCancel. Escape and the close box give MessageNo in
    // a Yes/No box, MessageCancel in a Yes/No/Cancel box and MessageOk in an
    // OK box.
    virtual int Message(const std::string& title, const std::string& text, MessageButtons buttons) = 0;
    // Open: one file, or several with `multiple`.
    virtual FileAnswer OpenFiles(const std::string& title, const std::string& preset, const std::string& filter,
                                 int filterIndex, bool multiple) = 0;
    // Save: never asks about an existing file and adds no extension.
    virtual FileAnswer SaveFile(const std::string& title, const std::string& preset, const std::string& filter,
                                int filterIndex) = 0;
    // A folder path ending in "/", or "" when cancelled.
    virtual std::string Folder(const std::string& title, const std::string& preset) = 0;
    // Face, size, style and colour together; false when cancelled (`font` unchanged).
    virtual bool Font(FontChoice& font) = 0;
    // A colour, or -1 when cancelled.
    virtual int Colour(int preset) = 0;
};

// Installs `requesters` (not owned; nullptr = the real dialogs again).
void SetRequesters(Requesters* requesters);
Requesters& CurrentRequesters();

// --- The calls the program makes.
int AskMessage(const std::string& title, const std::string& text, MessageButtons buttons);
// The first chosen path, "" when cancelled.
std::string OpenFileRequester(const std::string& title, const std::string& preset, const std::string& filter,
                              int filterIndex = 0);
// Every chosen path, none when cancelled.
std::vector<std::string> OpenFilesRequester(const std::string& title, const std::string& preset,
                                            const std::string& filter, int filterIndex = 0);
std::string SaveFileRequester(const std::string& title, const std::string& preset, const std::string& filter,
                              int filterIndex = 0);
// The filter chosen in the last open or save requester.
int SelectedFilePattern();
std::string PathRequester(const std::string& title, const std::string& preset);
bool FontRequester(FontChoice& font);
int ColourRequester(int preset);

// --- The test double.
enum class RequestKind { Message, OpenFiles, SaveFile, Folder, Font, Colour };

struct Request {
    RequestKind kind = RequestKind::Message;
    std::string title;
    std::string text;  // message text
    MessageButtons buttons = MessageButtons::Ok;
    std::string preset;  // preset path (files, folder)
    std::string filter;
    int filterIndex = 0;
    bool multiple = false;
    FontChoice font;  // preset font
    int colour = 0;   // preset colour
    int owner = -1;   // the window it stood over (FrontWindow() when it was asked)
};

struct ScriptedAnswer {
    RequestKind kind = RequestKind::Message;
    int button = MessageOk;
    std::vector<std::string> paths;
    int filterIndex = 0;
    std::string folder;
    bool chosen = true;  // font: false = cancelled
    FontChoice font;
    int colour = -1;
};

// Records every request in order and answers from a queue. A request for which
// no answer is queued, or whose queued answer is of another kind, throws
// std::logic_error naming the request, so the test fails instead of blocking.
class ScriptedRequesters : public Requesters {
public:
    // Queue answers, in the order the program will ask.
    ScriptedRequesters& AnswerMessage(int button);
    ScriptedRequesters& AnswerOpen(std::vector<std::string> paths, int filterIndex = 0);
    ScriptedRequesters& AnswerSave(std::string path, int filterIndex = 0);  // "" = cancelled
    ScriptedRequesters& AnswerFolder(std::string path);                     // "" = cancelled
    ScriptedRequesters& AnswerFont(FontChoice font);
    ScriptedRequesters& CancelFont();
    ScriptedRequesters& AnswerColour(int colour);  // -1 = cancelled

    const std::vector<Request>& Requests() const { return requests_; }
    // Requests of kind Message only, in order.
    std::vector<Request> Messages() const;
    size_t AnswersLeft() const { return answers_.size(); }

    int Message(const std::string& title, const std::string& text, MessageButtons buttons) override;
    FileAnswer OpenFiles(const std::string& title, const std::string& preset, const std::string& filter,
                         int filterIndex, bool multiple) override;
    FileAnswer SaveFile(const std::string& title, const std::string& preset, const std::string& filter,
                        int filterIndex) override;
    std::string Folder(const std::string& title, const std::string& preset) override;
    bool Font(FontChoice& font) override;
    int Colour(int preset) override;

private:
    ScriptedAnswer Next(const Request& request);
    std::vector<Request> requests_;
    std::deque<ScriptedAnswer> answers_;
};

// Pure helpers of the real dialogs, exposed for tests.
// "label|*.a;*.b|All|*.*" -> "label (*.a *.A *.b *.B);;All (*)".
std::string QtFilterFromPattern(const std::string& filter);

}  // namespace ui
