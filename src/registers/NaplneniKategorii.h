#pragma once

class CDatabaze;
class QComboBox;
class QDialog;

// Fills the drop-down list with the active categories in Czech order, each item carrying its
// identifier, none chosen; 0, or the message: 4 a database failure, 49 no memory (the list is
// left empty).
int NaplnKategorie(CDatabaze& db, QComboBox* pSeznam);

// Runs the dialog with the list filled and focused; Rejected, with the message shown and the
// dialog never opened, when the list cannot be filled.
int OtevriSKategoriemi(CDatabaze& db, QDialog& dialog, QComboBox* pSeznam);
