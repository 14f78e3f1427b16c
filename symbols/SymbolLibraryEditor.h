#pragma once
// What the symbol dialog's buttons do to the project's point-symbol library:
// add a slot, rename a symbol, start, save, append and load libraries, and
// import cell libraries. File names and texts are asked through the port, so
// the dialog, scripts and tests drive the same steps. The library in memory
// changes only when a step succeeds; a file that cannot be read or written
// is reported and leaves everything as it was.

#include <filesystem>
#include <string>

#include "model/Project.h"
#include "port/InteractionPort.h"
#include "symbols/SymbolLibrary.h"

namespace varn {

inline constexpr std::string_view kSymbolOpenFilter =
    "Sembol Tablosu (*.sbi5)|*.sbi5|Sembol Tablosu (*.sbi) (ver.4)|*.sbi|"
    "MicroStation Sembol Tablosu (*.cel)|*.cel|Tüm (*.*)|*.*";
inline constexpr std::string_view kSymbolSaveFilter =
    "Sembol Tablosu (*.sbi5)|*.sbi5|Tüm (*.*)|*.*";

class SymbolLibraryEditor {
 public:
  SymbolLibraryEditor(SymbolLibrary& library, Project& project, std::filesystem::path dataDirectory,
                      InteractionPort& port);

  const SymbolLibrary& Library() const { return library_; }
  // The project's library name without surrounding blanks (the default one
  // when it names none).
  std::string LibraryName() const;
  // Set by every change made here; cleared when the library is saved.
  bool LibraryChanged() const { return changed_; }
  // The symbol last picked (1-based; 0 = none).
  int SelectedSymbol() const { return selected_; }
  void SelectSymbol(int position);

  // "Sembol Ekle": false when the last symbol was already an empty slot.
  bool AddSymbolSlot();
  // "Sembol Açıklama": asks the new description of the selected symbol.
  bool RenameSymbol();
  // "Yeni Tablo Yap": an empty library (one slot) under a chosen name.
  bool NewLibrary();
  // "TabloKayit": writes the library as the chosen name's ".SBI5" in the
  // data directory, without the empty slots at its end.
  bool SaveLibrary();
  // "Sembol Tablosu Ekle": the symbols of another ".SBI5" library appended.
  bool AppendLibrary();
  // The load button: a ".SBI5" or older ".SBI" library from the data
  // directory, or a cell library (".cel") from anywhere, converted.
  bool LoadLibrary();
  // The cell library converted and written as the data directory's
  // ".SBI5" of its name, which becomes the project's library. Asks before
  // replacing a library file of that name.
  bool ImportCellLibrary(const std::filesystem::path& file);

 private:
  void Adopt(SymbolLibrary library, const std::string& name);
  std::filesystem::path FileOf(const std::string& name) const;
  bool Write(const std::filesystem::path& file);

  SymbolLibrary& library_;
  Project& project_;
  std::filesystem::path dataDirectory_;
  InteractionPort& port_;
  bool changed_ = false;
  int selected_ = 0;
};

}  // namespace varn
