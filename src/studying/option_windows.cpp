/*
 * Builds and runs the two modal windows that a study's options may open before a run: the
 * student's name prompt and the paged tips. AskStudentName lays out its window with
 * StudentNameWindowLayout and runs its own loop, with the main window disabled, until OK finds a
 * name. ShowTips joins each page's texts through TipsPages and loads TipsFont for as long as the
 * window lives. It shows one page at a time in a label inside a scroll area; the page number lives
 * in ShowTips, and its button handlers share it by reference.
 */
#include "studying/option_windows.h"

#include "app/builtin_pictures.h"
#include "app/main_window.h"
#include "app/modal_window.h"
#include "studying/language_texts.h"
#include "studying/study_numbers.h"
#include "text/text_layout.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/menus.h"
#include "ui/requesters.h"
#include "ui/scrolling.h"
#include "ui/windows.h"

namespace studying {

namespace {

// The texts of each tips page, a line each.
const std::vector<std::vector<ui::TextId>> TipsPageTexts = {
        {Txt::TipShortcuts, Txt::TipGotoKey, Txt::TipImageKey, Txt::TipPreviousKey, Txt::TipNextKey, Txt::TipFlipKey,
         Txt::TipSaveKey},
        {Txt::TipAbleToQuit, Txt::TipAbleToQuitText},
        {Txt::TipCantGoBack, Txt::TipCantGoBackText},
        {Txt::TipHints, Txt::TipHintsText},
        {Txt::TipAnswerStatus, Txt::TipAnswerStatusText, Txt::TipShortcuts, Txt::TipReturnKey},
        {Txt::TipUnanswered, Txt::TipUnansweredText},
        {Txt::TipScore, Txt::TipScoreText, Txt::TipShortcuts, Txt::TipDocumentKey, Txt::TipExportKey, Txt::TipScoreEnd},
};

// The label's width: the 250-wide window less 5 pixels on each side.
constexpr int TipsWidth = 240;

void ShowTipsPage(const std::string& page)
{
    const ui::FontMeasure measure(TipsFont);
    // A page taller than the area gets a vertical scroll bar; it is then
    // wrapped to the width left beside the bar, so that no line runs under
    // the bar and no horizontal bar is needed.
    int width = TipsWidth;
    // The text is first wrapped at full width. Only when it is taller than the area (314),
    // counting its 10 pixels of margin, is it wrapped again, narrower by the scroll bar, and
    // measured again.
    std::string wrapped = WrapText(page, width, measure);
    int height = measure.lineHeight() * LineCount(wrapped);
    if (height + 10 > ui::ControlHeight(TipsArea)) {
        width = TipsWidth - ui::ScrollBarWidth();
        wrapped = WrapText(page, width, measure);
        height = measure.lineHeight() * LineCount(wrapped);
    }
    // The label is sized to the text, and the area's inner size is the label plus its 5-pixel
    // margins, so the scroll range ends with the text.
    ui::SetText(TipsLabel, wrapped);
    ui::ResizeControl(TipsLabel, ui::Keep, ui::Keep, width, height);
    ui::SetAttribute(TipsArea, ui::Attribute::InnerWidth, width + 10);
    ui::SetAttribute(TipsArea, ui::Attribute::InnerHeight, height + 10);
    // Every new page starts scrolled to its top-left corner.
    ui::SetAttribute(TipsArea, ui::Attribute::ScrollX, 0);
    ui::SetAttribute(TipsArea, ui::Attribute::ScrollY, 0);
}

}  // namespace

app::WindowLayout StudentNameWindowLayout(const std::string& studyName)
{
    using app::ControlKind;
    // The caption is the language's caption text with the study's name appended.
    app::WindowLayout layout = app::CentredDialog(app::StudentNameWindow, 180, 70,
                                                  app::Lit(ui::Text(Txt::NameCaption) + studyName), app::MainWindow);
    layout.controls = {
            {.kind = ControlKind::Label, .rect = {5, 5, 170, 15}, .text = app::LangText(ui::TextName)},
            {.kind = ControlKind::TextField, .number = StudentNameField, .rect = {5, 20, 170, 20}},
            {.kind = ControlKind::Button,
             .number = StudentNameOkButton,
             .rect = {125, 45, 50, 20},
             .text = app::Lit("OK"),
             .flags = ui::ButtonDefault},
    };
    // Return presses OK, while the field holds the focus.
    layout.shortcuts = {{ui::KeyReturn, StudentNameOkButton}};
    layout.focus = StudentNameField;
    return layout;
}

std::string AskStudentName(const std::string& studyName)
{
    const app::WindowLayout layout = StudentNameWindowLayout(studyName);
    app::ModalLoop loop(app::StudentNameWindow, app::MainWindow, app::OwnerMode::Disable);
    app::BuildWindow(layout);
    std::string name;
    // OK with an empty field warns, puts the focus back and leaves the loop running. Any other
    // text, blanks included, ends the loop, and name keeps that text for the return.
    loop.Table().OnControl(app::StudentNameWindow, StudentNameOkButton, [&loop, &name] {
        name = ui::GetText(StudentNameField);
        if (name.empty()) {
            ui::AskMessage(ui::Text(Txt::NameEmptyTitle), ui::Text(Txt::NameEmpty), ui::MessageButtons::Ok);
            ui::SetFocus(StudentNameField);
            return;
        }
        loop.End();
    });
    // No close box: a name is the only way out.
    loop.Table().OnClose(app::StudentNameWindow, [] {});
    loop.Run();
    return name;
}

std::vector<std::string> TipsPages()
{
    std::vector<std::string> pages;
    // Pages come in the table's order, seven of them, with each text on its own line.
    for (const std::vector<ui::TextId>& texts : TipsPageTexts) {
        std::string page;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (i > 0) page += '\n';
            page += ui::Text(texts[i]);
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

app::WindowLayout TipsWindowLayout()
{
    using app::ControlKind;
    // Owner -1: the tips window has no owner, so the main window stays usable.
    app::WindowLayout layout = app::CentredDialog(app::TipsWindow, 250, 350, app::Lit("Tips"), -1);
    // The inner height of 1 is only a start; ShowTipsPage sets the inner size for each page.
    layout.controls = {
            {.kind = ControlKind::ScrollArea,
             .number = TipsArea,
             .rect = {0, 0, 250, 314},
             .innerWidth = 250,
             .innerHeight = 1,
             .step = 30},
            {.kind = ControlKind::Label,
             .number = TipsLabel,
             .rect = {5, 5, 240, 304},
             .font = TipsFont,
             .parent = TipsArea},
            {.kind = ControlKind::Separator, .rect = {1, 319, 250, 1}},
            {.kind = ControlKind::Button,
             .number = TipsCloseButton,
             .rect = {5, 325, 50, 20},
             .text = app::LangText(ui::TextClose)},
            {.kind = ControlKind::PictureButton,
             .number = TipsPreviousButton,
             .rect = {184, 325, 30, 20},
             .image = app::PreviousArrowImage},
            {.kind = ControlKind::PictureButton,
             .number = TipsNextButton,
             .rect = {215, 325, 30, 20},
             .image = app::NextArrowImage},
    };
    layout.focus = TipsLabel;
    return layout;
}

void ShowTips()
{
    const std::vector<std::string> pages = TipsPages();
    // Pages are counted from 1, so page runs from 1 to last, and pages[page - 1] is the page
    // shown.
    const int last = static_cast<int>(pages.size());
    int page = 1;
    // The font is loaded before the window is built, since ShowTipsPage measures with it. It is
    // freed only after the block, once the loop object has been destroyed.
    ui::LoadFont(TipsFont, "Comic Sans MS", 11);
    {
        app::ModalLoop loop(app::TipsWindow);
        app::BuildWindow(TipsWindowLayout());
        // The window opens on page 1, so Previous starts disabled.
        ui::DisableControl(TipsPreviousButton);
        ShowTipsPage(pages[0]);
        app::DispatchTable& table = loop.Table();
        // The close box does nothing, so Close is the only way out.
        table.OnClose(app::TipsWindow, [] {});
        // Only the buttons themselves turn the pages: the window binds no keys.
        const auto onClick = [&table](int number, app::Action action) {
            table.OnControl(app::TipsWindow, number, [action = std::move(action)] {
                // Each handler acts only on a ControlEvent from its control; other events of the
                // same control are ignored.
                if (ui::CurrentEvent().code == ui::ControlEvent) action();
            });
        };
        onClick(TipsCloseButton, [&loop] { loop.End(); });
        onClick(TipsPreviousButton, [&] {
            // Example: from page 2, Next is enabled, the page becomes 1, pages[0] is shown and
            // Previous is disabled.
            if (page <= 1) return;
            ui::EnableControl(TipsNextButton);
            --page;
            ShowTipsPage(pages[page - 1]);
            if (page == 1) ui::DisableControl(TipsPreviousButton);
        });
        onClick(TipsNextButton, [&] {
            // On the last page, the seventh, Next is disabled, and a click that still arrives does
            // nothing.
            if (page >= last) return;
            ui::EnableControl(TipsPreviousButton);
            ++page;
            ShowTipsPage(pages[page - 1]);
            if (page == last) ui::DisableControl(TipsNextButton);
        });
        loop.Run();
    }
    ui::FreeFont(TipsFont);
}

}  // namespace studying
