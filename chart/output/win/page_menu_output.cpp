#include "output/win/page_menu_output.h"

namespace lmc32 {
namespace {

// Each command calls the output function it stands for as soon as this
// library has it; until then the trace log tells why nothing happened.
void SavePageMetafileAs(PgDesc*, GrDesc*) { ReportUnavailableCommand(15, "saving the page as a metafile"); }
void CopyGraph(PgDesc*, GrDesc*) { ReportUnavailableCommand(50, "copying the graph to the clipboard"); }
void CopyPage(PgDesc*, GrDesc*) { ReportUnavailableCommand(51, "copying the page to the clipboard"); }
void PrintPage(PgDesc*, GrDesc*) { ReportUnavailableCommand(400, "printing the page"); }
void PrintGraph(PgDesc*, GrDesc*) { ReportUnavailableCommand(401, "printing the graph"); }
void PrinterSetup(PgDesc*, GrDesc*) { ReportUnavailableCommand(402, "the printer set-up dialog"); }
void PrintOptions(PgDesc*, GrDesc*) { ReportUnavailableCommand(403, "the print options dialog"); }
void RestorePageFile(PgDesc*, GrDesc*) { ReportUnavailableCommand(404, "restoring the page from SAVEPAGE.ASC"); }
void SavePageFile(PgDesc*, GrDesc*) { ReportUnavailableCommand(405, "saving the page to SAVEPAGE.ASC"); }

constexpr PageCommand kOutputCommands[] = {
    {15, false, &SavePageMetafileAs}, {50, true, &CopyGraph},       {51, false, &CopyPage},
    {400, false, &PrintPage},         {401, true, &PrintGraph},     {402, false, &PrinterSetup},
    {403, false, &PrintOptions},      {404, false, &RestorePageFile}, {405, false, &SavePageFile},
};

}  // namespace

std::span<const PageCommand> OutputPageCommands() { return kOutputCommands; }

}  // namespace lmc32
