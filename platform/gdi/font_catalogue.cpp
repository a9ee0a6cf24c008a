#include "gdi/font_catalogue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "gdi/freetype_library.h"
#include "gdi/gdi_state.h"
#include "gdi/pcf_sizes.h"

namespace gdi {
namespace {

constexpr std::string_view kFontDirectory = "/usr/share/fonts/X11";
constexpr std::array<std::string_view, 2> kResolutions = {"100dpi", "75dpi"};
constexpr std::array<std::string_view, 6> kSizes = {"08", "10", "12", "14", "18", "24"};

// The requested face names each family answers to; the first is what GetTextFace reports.
struct Family {
  std::string_view filePrefix;
  std::array<std::string_view, 5> names;
  bool fixedPitch;
};

constexpr std::array<Family, 3> kFamilies = {{
    {"helv", {"Helv", "MS Sans Serif", "Helvetica", "Arial", "System"}, false},
    {"cour", {"Courier", "Courier New", "Fixedsys", "Terminal", "Modern"}, true},
    {"tim", {"Tms Rmn", "Times New Roman", "MS Serif", "Times", "Roman"}, false},
}};

bool EqualNoCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

struct Candidate {
  std::string path;
  int emHeight = 0;
  int cellHeight = 0;
};

// Reads only the sizes of the font files, so that choosing among them loads no glyphs: from the
// head of the file, or through FreeType, which inflates all of it, for a file laid out otherwise.
std::optional<Candidate> Probe(FT_Library library, const std::string& path) {
  if (!std::filesystem::exists(path)) return std::nullopt;
  if (const auto sizes = ReadPcfSizes(path)) return Candidate{path, sizes->emHeight, sizes->cellHeight};
  FT_Face face = nullptr;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return std::nullopt;
  std::optional<Candidate> candidate;
  if (face->num_fixed_sizes > 0 && FT_Select_Size(face, 0) == 0) {
    candidate = Candidate{path, static_cast<int>((face->available_sizes[0].y_ppem + 32) >> 6),
                          static_cast<int>((face->size->metrics.ascender - face->size->metrics.descender) >> 6)};
  }
  FT_Done_Face(face);
  return candidate;
}

// Bold upright regular is "B", oblique "O" and bold oblique "BO", as the files are named.
std::string FileStyle(bool bold, bool italic) {
  if (!italic) return bold ? "B" : "R";
  return bold ? "BO" : "O";
}

// What was read of the font files: the sizes found of each family and style, and the faces,
// kept for the platform's life (stock and created fonts point into them), with the FreeType
// library they are read with.
struct FontsRead {
  explicit FontsRead(FT_Library readWith) : library(readWith) {}

  FT_Library library;
  std::map<std::string, std::vector<Candidate>> candidates;
  std::map<std::string, std::unique_ptr<FontFace>> loaded;
};

struct FontCatalogue {
  FontsRead read = FontsRead(FreeTypeLibrary());
  std::unique_ptr<FontFace> blank = FontFace::Blank();
  // Fonts being read on another thread meanwhile, taken in before the catalogue is next asked.
  std::future<FontsRead> readAhead;
};

FontCatalogue& Catalogue() {
  FontCatalogue& catalogue = Gdi().fonts.Get<FontCatalogue>();
  if (catalogue.readAhead.valid()) {
    FontsRead ahead = catalogue.readAhead.get();
    catalogue.read.candidates.merge(ahead.candidates);
    catalogue.read.loaded.merge(ahead.loaded);
  }
  return catalogue;
}

const std::vector<Candidate>& Candidates(FontsRead& read, const Family& family, bool bold, bool italic) {
  auto& cache = read.candidates;
  const std::string key = std::string(family.filePrefix) + FileStyle(bold, italic);
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  std::vector<Candidate> list;
  for (std::string_view resolution : kResolutions) {
    for (std::string_view size : kSizes) {
      const std::string path = std::string(kFontDirectory) + "/" + std::string(resolution) + "/" +
                               std::string(family.filePrefix) + FileStyle(bold, italic) + std::string(size) + ".pcf.gz";
      if (auto candidate = Probe(read.library, path)) list.push_back(*candidate);
    }
  }
  return cache.emplace(key, std::move(list)).first->second;
}

const FontFace* LoadCached(FontsRead& read, const std::string& path, int weight, bool italic) {
  auto found = read.loaded.find(path);
  if (found == read.loaded.end()) {
    found = read.loaded.emplace(path, FontFace::Load(read.library, path, weight, italic)).first;
  }
  return found->second.get();
}

// As raster fonts were matched: the largest size that is not taller than asked for, or the
// smallest of all when every size is taller.
const Candidate* NearestSize(const std::vector<Candidate>& candidates, int height) {
  const Candidate* best = nullptr;
  const Candidate* smallest = nullptr;
  for (const Candidate& c : candidates) {
    const int size = height < 0 ? c.emHeight : c.cellHeight;
    const int wanted = height < 0 ? -height : height;
    if (!smallest || size < (height < 0 ? smallest->emHeight : smallest->cellHeight)) smallest = &c;
    if (size <= wanted && (!best || size > (height < 0 ? best->emHeight : best->cellHeight))) best = &c;
  }
  return best ? best : smallest;
}

const Family& FamilyFor(const FontRequest& request, std::string_view* matchedName) {
  for (const Family& family : kFamilies) {
    for (std::string_view name : family.names) {
      if (!name.empty() && EqualNoCase(name, request.face)) {
        *matchedName = name;
        return family;
      }
    }
  }
  const int pitch = request.pitchAndFamily & 0x03;
  const int kind = request.pitchAndFamily & 0xF0;
  const Family& family = (pitch == 1 || kind == 0x30) ? kFamilies[1] : kind == 0x10 ? kFamilies[2] : kFamilies[0];
  *matchedName = family.names[0];
  return family;
}

// Without a height a font is as large as the system font: 14 pixels to the em.
constexpr int kDefaultHeight = -14;

constexpr FontRequest kSystemFont{"System", 16, 700, false, 0};

// The face is null when no file of the family can be read.
FontChoice ChooseIn(FontsRead& read, const FontRequest& request) {
  std::string_view name;
  const Family& family = FamilyFor(request, &name);
  const bool bold = request.weight >= 600 || (request.weight == 0 && EqualNoCase(name, "System"));
  const int height = request.height == 0 ? kDefaultHeight : request.height;
  for (bool italic : {request.italic, false}) {
    const Candidate* candidate = NearestSize(Candidates(read, family, bold, italic), height);
    if (!candidate) continue;
    if (const FontFace* face = LoadCached(read, candidate->path, bold ? 700 : 400, italic)) {
      return FontChoice{face, std::string(name), candidate->path};
    }
  }
  return FontChoice{nullptr, std::string(name), {}};
}

}  // namespace

FontChoice ChooseFont(const FontRequest& request) {
  FontCatalogue& catalogue = Catalogue();
  FontChoice choice = ChooseIn(catalogue.read, request);
  if (choice.face == nullptr) choice.face = catalogue.blank.get();
  return choice;
}

void ReadSystemFontAhead() {
  FontCatalogue& catalogue = Gdi().fonts.Get<FontCatalogue>();
  if (catalogue.readAhead.valid() || !catalogue.read.loaded.empty()) return;
  catalogue.readAhead = std::async(std::launch::async, [] {
    const OwnFreeTypeLibrary library;
    FontsRead ahead(library.Handle());
    ChooseIn(ahead, kSystemFont);
    ahead.library = nullptr;  // what was read holds nothing of it
    return ahead;
  });
}

FontChoice SystemFont() { return ChooseFont(kSystemFont); }
FontChoice FixedFont() { return ChooseFont(FontRequest{"Courier", -14, 400, false, 0}); }
FontChoice VariableFont() { return ChooseFont(FontRequest{"Helv", -11, 400, false, 0}); }

}  // namespace gdi
