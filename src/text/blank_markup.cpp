#include "text/blank_markup.h"

#include <algorithm>
#include <cstddef>

namespace {

bool StartsAt(std::string_view text, std::size_t pos, std::string_view mark)
{
    return text.compare(pos, mark.size(), mark) == 0;
}

// Characters from `start` up to just before `end`; empty when the closing
// mark overlaps the opening one.
std::string_view Content(std::string_view text, std::size_t start, std::size_t end)
{
    return end > start ? text.substr(start, end - start) : std::string_view{};
}

void AppendPart(std::string& result, int& found, std::string_view part)
{
    if (found > 0) result += '\n';
    result += part;
    ++found;
}

}  // namespace

std::string ExtractMarkedParts(std::string_view text, std::string_view openMark, std::string_view closeMark)
{
    std::string result;
    if (text.empty() || openMark.empty() || closeMark.empty()) return result;

    int opened = 0;
    int closed = 0;
    int found = 0;
    std::size_t start = 0;  // first character after the open part's first opening mark

    // Positions are not skipped after a mark, so marks that overlap are each
    // counted where they begin.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsAt(text, i, openMark)) {
            ++opened;
            if (opened == 1) start = i + openMark.size();
        }
        if (opened != 0 && StartsAt(text, i, closeMark)) {
            ++closed;
            if (closed == opened) {
                AppendPart(result, found, Content(text, start, i));
                opened = 0;
                closed = 0;
            }
        }
    }

    // A part that never balances still gives its answer when a closing mark
    // followed it: the answer runs to the last of those closing marks.
    if (opened > closed && closed > 0) {
        int openCount = 0;
        int closeCount = 0;
        for (std::size_t i = start - openMark.size(); i < text.size(); ++i) {
            if (StartsAt(text, i, openMark)) ++openCount;
            if (openCount != 0 && StartsAt(text, i, closeMark)) {
                ++closeCount;
                if (closeCount == closed) {
                    AppendPart(result, found, Content(text, start, i));
                    break;
                }
            }
        }
    }
    return result;
}

std::string SentenceWithBlanks(const std::string& sentence, std::string_view blank)
{
    const std::string_view text = sentence;
    const std::string_view open = BlankOpenMark;
    const std::string_view close = BlankCloseMark;
    const auto startsAt = [&](std::size_t pos, std::string_view mark) {
        return text.compare(pos, mark.size(), mark) == 0;
    };

    std::string result;
    std::size_t copied = 0;     // the text before this has been handled
    std::size_t partStart = 0;  // the first opening mark of the open part
    int opened = 0;
    int closed = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (startsAt(i, open)) {
            if (opened == 0) partStart = i;
            ++opened;
        }
        if (opened != 0 && startsAt(i, close)) {
            ++closed;
            if (closed == opened) {
                result.append(text.substr(copied, partStart - copied));
                result += blank;
                copied = i + close.size();
                opened = 0;
                closed = 0;
            }
        }
    }
    // A part that never balances ends, as its answer does, at the last of the
    // closing marks that followed it.
    if (opened > closed && closed > 0) {
        int closeCount = 0;
        for (std::size_t i = partStart; i < text.size(); ++i) {
            if (startsAt(i, close) && ++closeCount == closed) {
                result.append(text.substr(copied, partStart - copied));
                result += blank;
                copied = i + close.size();
                break;
            }
        }
    }
    if (copied < text.size()) result.append(text.substr(copied));
    return result;
}

std::string BlankAnswers(const std::string& sentence)
{
    std::string answers;
    for (char c : ExtractMarkedParts(sentence)) {
        if (c == '\n') {
            answers += ", ";
        } else {
            answers += c;
        }
    }
    return answers;
}

int BlankCount(std::string_view sentence)
{
    const std::string parts = ExtractMarkedParts(sentence);
    return static_cast<int>(std::count(parts.begin(), parts.end(), '\n')) + 1;
}
