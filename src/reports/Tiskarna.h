#pragma once

class QPrinter;

// The program's one printer: the print dialog, the preview and the print setup share its
// choices for the whole run.
QPrinter& Tiskarna();
