/*
 * Writes and reads the binary chart stream: 16 zero bytes, a background byte, the settings (full
 * stream only) ending with a version and the module width, a module count byte, then for each
 * module its flags, two outputs, upstream numbers, position, type and five length-prefixed texts.
 * ByteWriter and ByteReader keep every field little-endian whatever the host. Modules name each
 * other by the numbers NumberModules gives them. Reading turns those numbers back into links,
 * either into a ParsedChart (ParseChartStream) or straight into new modules (ReadChartStream). A
 * short stream is read as far as it goes, and only an over-long text fails.
 */
#include "chart/ChartStream.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "chart/ChartNumbering.h"
#include "chart/OBox.h"
#include "chart/ParsedChart.h"

namespace qm {

namespace {

// Probed once at startup: on a little-endian host the stored words match memory and are copied as
// one block.
const bool kLittleEndian = [] {
    const std::uint16_t probe = 1;
    unsigned char first = 0;
    std::memcpy(&first, &probe, 1);
    return first == 1;
}();

// Decodes n stored words at p into v; the byte path builds each value low byte first, so both
// paths give the same numbers.
void DecodeWords(const char* p, std::size_t n, std::int16_t* v) {
    if (kLittleEndian) {
        if (n) std::memcpy(v, p, 2 * n);
        return;
    }
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<std::int16_t>(static_cast<std::uint8_t>(p[2 * i]) |
                                         (static_cast<std::uint8_t>(p[2 * i + 1]) << 8));
}

// Appends to the caller's string, which must outlive the writer; each value is cut to its low
// bytes, and u16 writes the low byte first.
class ByteWriter {
public:
    explicit ByteWriter(std::string& out) : out_(out) {}
    void u8(unsigned v) { out_ += static_cast<char>(v & 0xFF); }
    std::size_t size() const { return out_.size(); }
    // Overwrites one byte already written, used to fill in a count reserved before its items.
    void set(std::size_t at, unsigned v) { out_[at] = static_cast<char>(v & 0xFF); }
    void u16(unsigned v) {
        u8(v);
        u8(v >> 8);
    }
    void bytes(std::string_view s) { out_.append(s.data(), s.size()); }
    // 16-bit values in little-endian order.
    void words(const std::int16_t* v, std::size_t n) {
        // Grows the string once, then fills the new 2·n bytes in place.
        std::size_t at = out_.size();
        out_.resize(at + 2 * n);
        char* p = &out_[at];
        if (kLittleEndian) {
            std::memcpy(p, v, 2 * n);
            return;
        }
        for (std::size_t i = 0; i < n; ++i) {
            auto u = static_cast<std::uint16_t>(v[i]);
            p[2 * i] = static_cast<char>(u & 0xFF);
            p[2 * i + 1] = static_cast<char>(u >> 8);
        }
    }

private:
    std::string& out_;
};

// Reads little-endian fields; once a read runs past the end, every later read
// fails too and leaves its target untouched.
class ByteReader {
public:
    explicit ByteReader(const std::string& in) : in_(in) {}
    bool skip(std::size_t n) { return take(n) != nullptr; }
    bool u8(std::uint8_t& v) {
        const char* p = take(1);
        if (p) v = static_cast<std::uint8_t>(p[0]);
        return p;
    }
    bool u16(std::uint16_t& v) {
        const char* p = take(2);
        if (p) v = static_cast<std::uint16_t>(static_cast<std::uint8_t>(p[0]) |
                                              (static_cast<std::uint8_t>(p[1]) << 8));
        return p;
    }
    bool i16(std::int16_t& v) {
        std::uint16_t u = 0;
        if (!u16(u)) return false;
        v = static_cast<std::int16_t>(u);
        return true;
    }
    // Appends n words to out; when the stream ends first, keeps the whole
    // words it holds. Returns how many were appended.
    std::size_t words(std::size_t n, std::vector<std::int16_t>& out) {
        // A partial read keeps whole words only: with 5 bytes left and n = 3, two words are taken,
        // the odd byte stays unread and the reader is ended.
        std::size_t available = ended_ ? 0 : (in_.size() - pos_) / 2;
        if (available < n) {
            n = available;
            ended_ = true;
        }
        if (n == 0) return 0;
        const std::size_t at = out.size();
        out.resize(at + n);
        DecodeWords(in_.data() + pos_, n, out.data() + at);
        pos_ += 2 * n;
        return n;
    }

    // The same into a buffer of at least n words.
    std::size_t words(std::size_t n, std::int16_t* out) {
        std::size_t available = ended_ ? 0 : (in_.size() - pos_) / 2;
        if (available < n) {
            n = available;
            ended_ = true;
        }
        if (n == 0) return 0;
        DecodeWords(in_.data() + pos_, n, out);
        pos_ += 2 * n;
        return n;
    }

    bool bytes(std::size_t n, std::string& s) {
        const char* p = take(n);
        if (p) s.assign(p, n);
        return p;
    }

    bool ended() const { return ended_; }
    // Bytes left unread; zero once ended, so a stream cut short never reports trailing bytes.
    std::size_t remaining() const { return ended_ ? 0 : in_.size() - pos_; }

private:
    // Fails without moving pos_ when fewer than n bytes remain; pos_ never passes the end, so the
    // subtraction cannot wrap.
    const char* take(std::size_t n) {
        if (ended_ || in_.size() - pos_ < n) {
            ended_ = true;
            return nullptr;
        }
        const char* p = in_.data() + pos_;
        pos_ += n;
        return p;
    }
    const std::string& in_;
    std::size_t pos_ = 0;
    bool ended_ = false;
};

// Marks an absent link or downstream module, so a stored count or number of 0xFF always reads back
// as none.
constexpr std::uint8_t kNone = 0xFF;

void WriteOutput(ByteWriter& w, const TFigure& m, int o, const ChartNumbering& n) {
    if (const TLien* link = m.Link[o].get()) {
        // The count is cut to kMaxCoordinates before writing, and exactly that many words follow
        // it.
        std::uint8_t count = std::min<std::uint8_t>(link->PointsNumber, TLien::kMaxCoordinates);
        w.u8(count);
        w.words(link->Points.data(), count);
        w.u8(link->Head);
    } else {
        w.u8(kNone);
    }
    // A downstream module left out of the numbering (no valid title, or unselected in a selection
    // stream) is written as kNone.
    int d = n.NumberOf(m.DownStream[o]);
    w.u8(d < 0 ? kNone : static_cast<unsigned>(d));
}

// Strings longer than the format holds are cut.
std::string_view Storable(const std::string& s) {
    return std::string_view(s).substr(0, kMaxStreamString);
}

void WriteModule(ByteWriter& w, const TFigure& m, const ChartNumbering& n) {
    // Look and Gauche share one byte; the readers split it again with the masks 0x81 and 0x8E.
    w.u8((m.Look & 0x8E) | m.Gauche);
    w.u8(m.Kind);
    WriteOutput(w, m, 0, n);
    WriteOutput(w, m, 1, n);
    // The count comes first: leave its byte and fill it in once known.
    const std::size_t countAt = w.size();
    w.u8(0);
    unsigned ups = 0;
    // Upstream modules that are not written are skipped, so the count is known only after the
    // loop.
    for (TFigure* u : m.UpStream) {
        int k = n.NumberOf(u);
        if (k < 0) continue;
        w.u8(static_cast<unsigned>(k));
        ++ups;
    }
    w.set(countAt, ups);
    // Coordinates are stored as their 16-bit pattern and read back with i16, so negative ones
    // survive the round trip.
    w.u16(static_cast<std::uint16_t>(m.Left));
    w.u16(static_cast<std::uint16_t>(m.Top));
    w.u8(m.Typ);
    // All five lengths come before all five texts; Storable keeps each length within the limit
    // ReadTextLengths enforces.
    const std::string_view strings[5] = {Storable(m.Title), Storable(m.Symbol), Storable(m.Hint),
                                    Storable(m.File), Storable(m.Text)};
    for (const auto& s : strings) w.u16(static_cast<unsigned>(s.size()));
    for (const auto& s : strings) w.bytes(s);
}

// The lengths of a module's five texts: 8-bit in older streams but for the
// code, 16-bit in the current one.
bool ReadTextLengths(ByteReader& r, int version, std::size_t len[5], bool haveLen[5], std::string* error) {
    for (int i = 0; i < 5; ++i) {
        // Example: in a version 1 stream the title length takes one byte and the fifth text's
        // length two; in version 2 every length takes two.
        if (version == kStreamVersion || i == 4) {
            std::uint16_t l = 0;
            // haveLen stays false once the stream has ended, so the caller skips that text.
            haveLen[i] = r.u16(l);
            len[i] = l;
        } else {
            std::uint8_t l = 0;
            haveLen[i] = r.u8(l);
            len[i] = l;
        }
        if (len[i] > kMaxStreamString) {
            if (error) *error = "a text of the chart is longer than 65000 bytes";
            return false;
        }
    }
    return true;
}

// Reads one output; its points go to the shared pool and are found again through first and stored.
void ReadOutput(ByteReader& r, ParsedOutput& out, std::vector<std::int16_t>& pool) {
    std::uint8_t n = kNone;
    if (!r.u8(n)) return;
    if (n != kNone) {
        ParsedLink& link = out.link.emplace();
        link.pointsNumber = n;
        link.first = static_cast<std::uint32_t>(pool.size());
        // stored is less than pointsNumber when the stream ends inside the points; both are kept.
        link.stored = static_cast<std::uint16_t>(r.words(n, pool));
        std::uint8_t head = 0;
        if (r.u8(head)) link.head = head;
    }
    std::uint8_t d = kNone;
    if (r.u8(d) && d != kNone) out.downStream = d;
}

// Each field is set only when its bytes were there, so a stream ending inside a module leaves the
// rest of that module's optionals empty.
bool ReadModule(ByteReader& r, int version, ParsedModule& m, std::vector<std::int16_t>& pool,
                std::string* error) {
    std::uint8_t b = 0;
    if (r.u8(b)) {
        m.gauche = b & 0x81;
        m.look = b & 0x8E;
    }
    std::uint8_t kind = 0;
    if (r.u8(kind)) m.kind = kind;
    ReadOutput(r, m.out[0], pool);
    ReadOutput(r, m.out[1], pool);
    std::uint8_t ups = 0;
    if (r.u8(ups)) {
        for (int i = 0; i < ups; ++i) {
            std::uint8_t u = 0;
            if (!r.u8(u)) break;
            m.upStream.push_back(u);
        }
    }
    std::int16_t v = 0;
    if (r.i16(v)) m.left = v;
    if (r.i16(v)) m.top = v;
    std::uint8_t typ = 0;
    if (r.u8(typ)) m.typ = typ;

    std::size_t len[5] = {0, 0, 0, 0, 0};
    bool haveLen[5] = {false, false, false, false, false};
    if (!ReadTextLengths(r, version, len, haveLen, error)) return false;
    std::optional<std::string>* fields[5] = {&m.title, &m.symbol, &m.hint, &m.file, &m.text};
    for (int i = 0; i < 5; ++i) {
        if (!haveLen[i] || len[i] == 0) continue;
        std::string s;
        if (r.bytes(len[i], s)) *fields[i] = std::move(s);
    }
    // Trimmed after reading, so a title stored with trailing blanks reads back shorter.
    if (m.title) m.title = StreamTitle(*m.title);
    return true;
}

// The chart settings before the modules; returns the stream version.
int ReadHeader(ByteReader& r, bool selectionOnly, ParsedSettings& s) {
    // The 16 leading bytes are written as zeros and never read. A selection stream holds no
    // settings or version byte, so it is read as the current version.
    r.skip(16);
    std::uint8_t b = 0;
    if (r.u8(b)) s.backgroundLow = b;
    int version = kStreamVersion;
    if (!selectionOnly) {
        if (r.u8(b)) s.fullArrowHead = b != 0;
        // Out-of-range settings are replaced: an arrow head size of 10 becomes 28, a module height
        // of 100 becomes 160, a module width of 250 becomes 400.
        if (r.u8(b)) s.arrowHeadSize = b < 20 ? 28 : b;
        std::uint16_t w = 0;
        if (r.u16(w)) s.moduleHeight = w < 160 ? 160 : w;
        if (r.u8(b)) s.zoom = b;
        std::uint8_t rgb[3] = {0, 0, 0};
        if (r.u8(rgb[0]) && r.u8(rgb[1]) && r.u8(rgb[2])) s.grid = Rgb(rgb[0], rgb[1], rgb[2]);
        // A stream ending before the version byte is read as the current version.
        if (r.u8(b)) version = b;
        if (r.u16(w)) s.moduleWidth = w < 300 ? 400 : w;
    }
    return version;
}

// One output straight into a module made for the read: its link and the
// module it enters (by number among the read ones).
void ReadOutputInto(ByteReader& r, TFigure& m, int o, const std::vector<TFigure*>& read) {
    std::uint8_t n = kNone;
    if (!r.u8(n)) return;
    if (n != kNone) {
        TLien& link = m.EnsureLink(o);
        // The points go straight into the link; PointsNumber takes the announced count even when
        // the stream ends before all of them.
        r.words(n, link.Points.data());
        link.PointsNumber = n;
        std::uint8_t head = 0;
        if (r.u8(head)) link.Head = head;
    }
    std::uint8_t d = kNone;
    // A number beyond the modules read leaves no downstream module rather than a pointer out of
    // range.
    if (r.u8(d) && d != kNone) m.DownStream[o] = d < read.size() ? read[d] : nullptr;
}

// One module straight into m, as ReadModule and ApplyParsedChart together give it.
bool ReadModuleInto(ByteReader& r, int version, TFigure& m, const std::vector<TFigure*>& read,
                    std::string* error) {
    std::uint8_t b = 0;
    if (r.u8(b)) {
        m.Gauche = b & 0x81;
        m.Look = b & 0x8E;
    }
    std::uint8_t kind = 0;
    if (r.u8(kind)) m.Kind = kind;
    ReadOutputInto(r, m, 0, read);
    ReadOutputInto(r, m, 1, read);
    std::uint8_t ups = 0;
    if (r.u8(ups)) {
        for (int i = 0; i < ups; ++i) {
            std::uint8_t u = 0;
            if (!r.u8(u)) break;
            // Upstream numbers beyond the modules read are dropped.
            if (u < read.size()) m.AddUpStream(read[u]);
        }
    }
    std::int16_t v = 0;
    if (r.i16(v)) m.Left = v;
    if (r.i16(v)) m.Top = v;
    std::uint8_t typ = 0;
    if (r.u8(typ)) m.SetTyp(typ);

    std::size_t len[5] = {0, 0, 0, 0, 0};
    bool haveLen[5] = {false, false, false, false, false};
    if (!ReadTextLengths(r, version, len, haveLen, error)) return false;
    std::string* fields[5] = {&m.Title, &m.Symbol, &m.Hint, &m.File, &m.Text};
    bool titled = false;
    for (int i = 0; i < 5; ++i)
        if (haveLen[i] && len[i] != 0 && r.bytes(len[i], *fields[i]) && i == 0) titled = true;
    if (titled) m.Title = StreamTitle(std::move(m.Title));
    // Comments and annotations are sized by SetHW once their texts are in.
    if (m.Typ == TypComment || m.Typ == TypAnnotation) m.SetHW();
    m.Visible = true;
    return true;
}

}  // namespace

// Example: "Start \r\n" becomes "Start"; a title of blanks only becomes empty.
std::string StreamTitle(std::string s) {
    while (!s.empty() && (s.back() == '\b' || s.back() == '\n' || s.back() == '\r' || s.back() == ' '))
        s.pop_back();
    return s;
}

std::string WriteChartStream(const TOBox& box, bool selectionOnly) {
    ChartNumbering n = NumberModules(box, selectionOnly);
    // Only an estimate for the reserve: 32 bytes of header, 32 per module plus its texts, and two
    // bytes per coordinate.
    std::size_t size = 32;
    for (const TFigure* m : n.written) {
        size += 32 + m->Title.size() + m->Symbol.size() + m->Hint.size() + m->File.size() + m->Text.size();
        for (const auto& l : m->Link) size += l ? 2 * l->PointsNumber : 0;
    }
    std::string out;
    out.reserve(size);
    ByteWriter w(out);
    // ReadHeader skips these 16 zero bytes without checking them.
    for (int i = 0; i < 16; ++i) w.u8(0);
    w.u8(box.Background & 0xFF);
    if (!selectionOnly) {
        w.u8(box.FullArrowHead ? 1 : 0);
        w.u8(box.ArrowHeadSize);
        w.u16(box.ModuleHeight);
        w.u8(box.Zoom);
        w.u8(RedOf(box.Grid));
        w.u8(GreenOf(box.Grid));
        w.u8(BlueOf(box.Grid));
        w.u8(kStreamVersion);
        w.u16(box.ModuleWidth);
    }
    // NumberModules stops at 255 modules, so the count fits its byte.
    w.u8(static_cast<unsigned>(n.written.size()));
    for (const TFigure* m : n.written) WriteModule(w, *m, n);
    return out;
}

bool ParseChartStream(const std::string& bytes, bool selectionOnly, ParsedChart& out,
                      std::string* error) {
    out = ParsedChart{};
    out.selected = selectionOnly;
    ByteReader r(bytes);
    const int version = ReadHeader(r, selectionOnly, out.settings);
    std::uint8_t count = 0;
    // A stream too short to hold the count parses as an empty, incomplete chart rather than as an
    // error.
    if (!r.u8(count)) {
        out.complete = false;
        return true;
    }
    out.modules.resize(count);
    // Each stored word takes two bytes, so the pool never needs more than half the stream's size.
    out.points.reserve(bytes.size() / 2);
    for (auto& m : out.modules)
        if (!ReadModule(r, version, m, out.points, error)) return false;
    // complete is false once any read ran past the end; trailing counts the bytes after the last
    // module.
    out.complete = !r.ended();
    out.trailing = r.remaining();
    return true;
}

// In one pass: the modules are made once the count is known and filled as
// their bytes come, with no parsed copy in between. A read that fails leaves
// the chart as it was.
bool ReadChartStream(TOBox& box, const std::string& bytes, bool selectionOnly, std::string* error) {
    ByteReader r(bytes);
    ParsedSettings settings;
    const int version = ReadHeader(r, selectionOnly, settings);
    std::uint8_t count = 0;
    const bool counted = r.u8(count);
    // Checked before anything changes; a stream without a count byte adds no modules.
    if (box.ModuleCount() + count > TPbx::kMaxModules) {
        if (error)
            *error = "the flowchart would hold more than " + std::to_string(TPbx::kMaxModules) + " modules";
        return false;
    }
    // The settings and the module count are kept so that a failed read can restore both.
    const ChartSettings before = KeepSettings(box);
    const std::size_t had = box.Pbx.Modules.size();
    ApplyParsedSettings(box, settings);
    // Every module exists before any is read, so an output or upstream number may name a module
    // read later.
    std::vector<TFigure*> read = AddReadModules(box, counted ? count : 0, selectionOnly);
    for (TFigure* m : read) {
        // Only an over-long text fails here; a stream cut short leaves the remaining modules with
        // whatever was read.
        if (!ReadModuleInto(r, version, *m, read, error)) {
            box.Pbx.Modules.resize(had);
            RestoreSettings(box, before);
            return false;
        }
    }
    box.HorzPos = box.VertPos = 0;
    box.ModuleBeingPlaced = nullptr;
    // The first module read becomes the current one.
    if (!read.empty()) box.CurrentModule = read.front();
    box.Repaint();
    return true;
}

}  // namespace qm
