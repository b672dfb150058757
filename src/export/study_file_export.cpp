#include "export/study_file_export.h"

#include "app/study_messages.h"
#include "export/export_window.h"
#include "studyfile/study_file.h"
#include "studyfile/study_lock.h"
#include "text/file_name.h"
#include "ui/files.h"
#include "ui/filesystem.h"
#include "ui/language.h"
#include "ui/language_texts.h"
#include "ui/library_texts.h"
#include "ui/requesters.h"
#include "ui/windows.h"

namespace exporting {

StudyCopyOutcome CopyStudyFile(const std::string& studyPath, const std::string& target)
{
    // Replacing the study's own file with a copy of itself would go through a
    // temporary file and look harmless, but a link or another spelling could
    // make the copy clobber the source while it is read; it is never wanted.
    if (ui::SameFile(studyPath, target)) return StudyCopyOutcome::OntoItself;
    // Only a file that still reads as a study is copied, read as far as its
    // records go, whatever its size.
    const auto bytes = ReadStudyFileBytes(studyPath);
    if (!bytes) return StudyCopyOutcome::NotRead;
    return ui::ReplaceFile(target, bytes->Data(), bytes->Size()) ? StudyCopyOutcome::Copied
                                                                 : StudyCopyOutcome::NotWritten;
}

void ExportStudyFile()
{
    if (!ui::WindowExists(app::ExportWindow)) return;
    const std::string& name = ExportStudyName();
    const std::string chosen =
            ui::SaveFileRequester(ui::Text(ui::TextSaveFile), name + ".qzm", ui::Text(ui::TextStudyFileFilter), 0);
    if (chosen.empty()) return;
    const std::string target = WithExtension(chosen, "qzm");

    switch (CopyStudyFile(StudyFilePath(name), target)) {
    case StudyCopyOutcome::Copied: EndExportWindow(); return;
    case StudyCopyOutcome::OntoItself:
        ui::AskMessage(ui::ObsTitle, ui::LibraryTextOf(ui::LibraryText::CopyOntoItself), ui::MessageButtons::Ok);
        return;
    case StudyCopyOutcome::NotRead: app::ShowUnableToLoad(name); return;
    case StudyCopyOutcome::NotWritten: app::ShowFileNotWritten(target); return;
    }
}

}  // namespace exporting
