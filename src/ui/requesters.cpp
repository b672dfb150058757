// The requester calls of the program, and the scripted double for tests.
// The real dialogs are in requesters_qt.cpp.
#include "ui/requesters.h"

#include "ui/internal/layer_defaults.h"
#include "ui/windows.h"

#include <cctype>
#include <stdexcept>

namespace ui {

// Returns the one function-static QtRequesters; CurrentRequesters falls back to it whenever
// nothing is installed.
Requesters& QtRequestersInstance();  // requesters_qt.cpp

namespace {

// Not owned: the installer keeps the object alive while it is installed; nullptr means the real
// dialogs.
Requesters* gInstalled = nullptr;
// The filterIndex of the last open or save answer, stored even when that requester was cancelled;
// 0 again after ForgetChosenFilePattern.
int gSelectedFilter = 0;

// Used only to name a request in the error text that Next throws.
const char* KindName(RequestKind kind)
{
    switch (kind) {
    case RequestKind::Message: return "message box";
    case RequestKind::OpenFiles: return "open file requester";
    case RequestKind::SaveFile: return "save file requester";
    case RequestKind::Folder: return "folder requester";
    case RequestKind::Font: return "font requester";
    case RequestKind::Colour: return "colour requester";
    }
    // Reached only by a value outside the listed enumerators.
    return "requester";
}

}  // namespace

void SetRequesters(Requesters* requesters) { gInstalled = requesters; }

Requesters& CurrentRequesters() { return gInstalled ? *gInstalled : QtRequestersInstance(); }

int AskMessage(const std::string& title, const std::string& text, MessageButtons buttons)
{
    return CurrentRequesters().Message(title, text, buttons);
}

std::string OpenFileRequester(const std::string& title, const std::string& preset, const std::string& filter,
                              int filterIndex)
{
    // With multiple false, so at most one path is expected; only the first is returned, and an
    // empty list gives "".
    FileAnswer answer = CurrentRequesters().OpenFiles(title, preset, filter, filterIndex, false);
    gSelectedFilter = answer.filterIndex;
    return answer.paths.empty() ? std::string() : answer.paths.front();
}

std::vector<std::string> OpenFilesRequester(const std::string& title, const std::string& preset,
                                            const std::string& filter, int filterIndex)
{
    FileAnswer answer = CurrentRequesters().OpenFiles(title, preset, filter, filterIndex, true);
    gSelectedFilter = answer.filterIndex;
    return answer.paths;
}

std::string SaveFileRequester(const std::string& title, const std::string& preset, const std::string& filter,
                              int filterIndex)
{
    FileAnswer answer = CurrentRequesters().SaveFile(title, preset, filter, filterIndex);
    gSelectedFilter = answer.filterIndex;
    return answer.paths.empty() ? std::string() : answer.paths.front();
}

int SelectedFilePattern() { return gSelectedFilter; }

void detail::ForgetChosenFilePattern() { gSelectedFilter = 0; }

std::string PathRequester(const std::string& title, const std::string& preset)
{
    return CurrentRequesters().Folder(title, preset);
}

bool FontRequester(FontChoice& font) { return CurrentRequesters().Font(font); }

int ColourRequester(int preset) { return CurrentRequesters().Colour(preset); }

// Example: "Pictures|*.png;*.jpg|All files|*.*" splits into four parts, and the two pairs become
// "Pictures (*.png *.PNG *.jpg *.JPG)" and "All files (*)", joined by ";;". An empty filter gives
// one empty part, no pair, and so "".
std::string QtFilterFromPattern(const std::string& filter)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        // Empty parts are kept, so "a||b" still yields three parts and the label/pattern pairing
        // stays aligned.
        size_t bar = filter.find('|', start);
        parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::string out;
    // Parts are read in pairs; a trailing label with no pattern list after it is dropped.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns;
        size_t s = 0;
        const std::string& list = parts[i + 1];
        for (;;) {
            size_t semi = list.find(';', s);
            std::string pattern = list.substr(s, semi == std::string::npos ? std::string::npos : semi - s);
            // Qt's "*.*" matches only names that contain a dot; "*" matches every file.
            if (pattern == "*.*") pattern = "*";
            // Empty pieces, from ";;" or a trailing ";", add nothing.
            if (!pattern.empty()) {
                if (!patterns.empty()) patterns += ' ';
                patterns += pattern;
                // File names on Linux keep their case: "*.qzm" must also find "X.QZM".
                std::string upper = pattern;
                for (char& c : upper)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                // A pattern with no lower-case letters, such as "*", is not added twice.
                if (upper != pattern) patterns += ' ' + upper;
            }
            if (semi == std::string::npos) break;
            s = semi + 1;
        }
        // The ";;" separator goes before every pair but the first.
        if (!out.empty()) out += ";;";
        // A description that already shows its patterns ("HTML document
        // (*.html)") gets the full list in their place, not a second list.
        std::string description = parts[i];
        // Example: "HTML document (*.html)" ends in ')' and holds " (", so it is cut back to "HTML
        // document" before " (*.html *.HTML)" is added.
        const size_t open = description.rfind(" (");
        if (!description.empty() && description.back() == ')' && open != std::string::npos) description.erase(open);
        out += description + " (" + patterns + ")";
    }
    return out;
}

// --- ScriptedRequesters

ScriptedRequesters& ScriptedRequesters::AnswerMessage(int button)
{
    // Each Answer call queues one answer tagged with the kind of request it may meet; returning
    // *this lets a test chain the answers in the order the program will ask.
    ScriptedAnswer a;
    a.kind = RequestKind::Message;
    a.button = button;
    answers_.push_back(a);
    return *this;
}

ScriptedRequesters& ScriptedRequesters::AnswerOpen(std::vector<std::string> paths, int filterIndex)
{
    ScriptedAnswer a;
    a.kind = RequestKind::OpenFiles;
    a.paths = std::move(paths);
    a.filterIndex = filterIndex;
    answers_.push_back(a);
    return *this;
}

ScriptedRequesters& ScriptedRequesters::AnswerSave(std::string path, int filterIndex)
{
    ScriptedAnswer a;
    a.kind = RequestKind::SaveFile;
    // An empty path leaves paths empty, which SaveFileRequester turns into "", as for a cancelled
    // requester.
    if (!path.empty()) a.paths.push_back(std::move(path));
    a.filterIndex = filterIndex;
    answers_.push_back(a);
    return *this;
}

ScriptedRequesters& ScriptedRequesters::AnswerFolder(std::string path)
{
    ScriptedAnswer a;
    a.kind = RequestKind::Folder;
    // Returned as given: unlike the real Folder, no "/" is appended here.
    a.folder = std::move(path);
    answers_.push_back(a);
    return *this;
}

ScriptedRequesters& ScriptedRequesters::AnswerFont(FontChoice font)
{
    ScriptedAnswer a;
    a.kind = RequestKind::Font;
    a.font = std::move(font);
    answers_.push_back(a);
    return *this;
}

ScriptedRequesters& ScriptedRequesters::CancelFont()
{
    ScriptedAnswer a;
    a.kind = RequestKind::Font;
    // chosen false makes Font return false and leave the caller's FontChoice untouched.
    a.chosen = false;
    answers_.push_back(a);
    return *this;
}

ScriptedRequesters& ScriptedRequesters::AnswerColour(int colour)
{
    ScriptedAnswer a;
    a.kind = RequestKind::Colour;
    a.colour = colour;
    answers_.push_back(a);
    return *this;
}

std::vector<Request> ScriptedRequesters::Messages() const
{
    // A copy, filtered from requests_ with the order kept.
    std::vector<Request> out;
    for (const Request& r : requests_)
        if (r.kind == RequestKind::Message) out.push_back(r);
    return out;
}

ScriptedAnswer ScriptedRequesters::Next(const Request& request)
{
    // Recorded before the answer is checked, so a request that makes Next throw still shows in
    // Requests().
    requests_.push_back(request);
    // The window the real requester would stand over.
    requests_.back().owner = FrontWindow();
    // Example: a message box with the title "Save" and the text "Quit?" reads: message box "Save"
    // with the text "Quit?".
    const std::string what = std::string(KindName(request.kind)) + " \"" + request.title + "\"" +
                             (request.text.empty() ? std::string() : " with the text \"" + request.text + "\"");
    if (answers_.empty()) throw std::logic_error("unexpected " + what + ": no scripted answer left");
    ScriptedAnswer answer = answers_.front();
    // The mismatched answer stays at the front of the queue, because it is popped only after this
    // check.
    if (answer.kind != request.kind)
        throw std::logic_error("unexpected " + what + ": the next scripted answer is for a " + KindName(answer.kind));
    answers_.pop_front();
    return answer;
}

int ScriptedRequesters::Message(const std::string& title, const std::string& text, MessageButtons buttons)
{
    Request r;
    r.kind = RequestKind::Message;
    r.title = title;
    r.text = text;
    r.buttons = buttons;
    return Next(r).button;
}

FileAnswer ScriptedRequesters::OpenFiles(const std::string& title, const std::string& preset, const std::string& filter,
                                         int filterIndex, bool multiple)
{
    Request r;
    r.kind = RequestKind::OpenFiles;
    r.title = title;
    r.preset = preset;
    r.filter = filter;
    r.filterIndex = filterIndex;
    r.multiple = multiple;
    ScriptedAnswer a = Next(r);
    // The multiple flag is recorded but not enforced: every queued path is returned, and
    // OpenFileRequester keeps only the first.
    return FileAnswer{a.paths, a.filterIndex};
}

FileAnswer ScriptedRequesters::SaveFile(const std::string& title, const std::string& preset, const std::string& filter,
                                        int filterIndex)
{
    Request r;
    r.kind = RequestKind::SaveFile;
    r.title = title;
    r.preset = preset;
    r.filter = filter;
    r.filterIndex = filterIndex;
    ScriptedAnswer a = Next(r);
    return FileAnswer{a.paths, a.filterIndex};
}

std::string ScriptedRequesters::Folder(const std::string& title, const std::string& preset)
{
    Request r;
    r.kind = RequestKind::Folder;
    r.title = title;
    r.preset = preset;
    return Next(r).folder;
}

bool ScriptedRequesters::Font(FontChoice& font)
{
    Request r;
    r.kind = RequestKind::Font;
    // The preset font goes into the record; the answer replaces it only when chosen is true.
    r.font = font;
    ScriptedAnswer a = Next(r);
    if (!a.chosen) return false;
    font = a.font;
    return true;
}

int ScriptedRequesters::Colour(int preset)
{
    Request r;
    r.kind = RequestKind::Colour;
    r.colour = preset;
    return Next(r).colour;
}

}  // namespace ui
