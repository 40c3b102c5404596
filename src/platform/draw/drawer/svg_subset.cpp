/*
 * Reads the bytes of one SVG file in a single forward pass into a box, a list of shapes and one
 * pool of points shared by the polygons and polylines. Parse drives a Reader, whose cursor moves
 * through the bytes and hands back names and attribute values as views into them; Slot and Paint
 * then sort each attribute into geometry or paint, and Points fills the pool. The first thing not
 * understood ends the parse with false and a reason, and `out` may by then hold part of a picture.
 * The finished picture keeps numbers alone, so the input string need not outlive the call.
 */
#include "platform/draw/drawer/svg_subset.h"

#include <cmath>
#include <cstring>
#include <string_view>

namespace sw::sdl {

namespace {

// Enough for any picture a 512 KB file can hold, and a bound on what one file costs.
constexpr size_t kMaxPoints = size_t{1} << 18;
// Sizes the fixed array Parse reuses for all elements. A rect, the kind with the most names, can
// use twelve: six for geometry and six for paint.
constexpr int kMaxAttributes = 16;
// Tested against the root's width and height as well as the viewBox sides, so zero and negative
// sizes fail the same check.
constexpr float kMinBox = 1e-3f;

bool Space(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Any other character ends a name. It is not skipped: the caller finds it where a space, '=' or
// '>' should be and refuses the file.
bool NameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == ':' || c == '_';
}

// A decimal number (sign, digits, fraction, exponent) at p, within the coordinate range.
// Done by hand: the C library's reading follows the locale, and some number parts of the
// standard library are missing on the browser build's library.
bool Number(const char*& p, const char* end, float& out) {
    // Works on a copy of the cursor: p and out are written at the very end, so a refused number
    // leaves both untouched.
    const char* s = p;
    bool negative = false;
    if (s < end && (*s == '+' || *s == '-')) negative = *s++ == '-';
    uint64_t mantissa = 0;
    int scale = 0, digits = 0;
    for (; s < end && *s >= '0' && *s <= '9'; ++s, ++digits) {
        // Below 1e17 one more digit still fits in 64 bits. Later digits are dropped, and those
        // before the point raise the scale instead, so the magnitude stays right however long the
        // number is.
        if (mantissa < 100000000000000000ull)
            mantissa = mantissa * 10 + static_cast<uint64_t>(*s - '0');
        else
            ++scale;
    }
    if (s < end && *s == '.') {
        // "2.50" becomes mantissa 250 with scale -2. Digits dropped here need no change of scale.
        for (++s; s < end && *s >= '0' && *s <= '9'; ++s, ++digits) {
            if (mantissa < 100000000000000000ull) {
                mantissa = mantissa * 10 + static_cast<uint64_t>(*s - '0');
                --scale;
            }
        }
    }
    // Digits on both sides of the point are counted together, so ".5" and "5." are numbers while
    // "." and "-" are not.
    if (digits == 0) return false;
    if (s < end && (*s == 'e' || *s == 'E')) {
        const char* e = s + 1;
        bool down = false;
        if (e < end && (*e == '+' || *e == '-')) down = *e++ == '-';
        // The exponent stops growing once it reaches 1000, so it never passes 9999 and a long run
        // of digits cannot overflow it.
        int exponent = 0, expDigits = 0;
        for (; e < end && *e >= '0' && *e <= '9'; ++e, ++expDigits)
            if (exponent < 1000) exponent = exponent * 10 + (*e - '0');
        // "1e" is a number followed by something else; leave the 'e' unread.
        if (expDigits > 0) {
            scale += down ? -exponent : exponent;
            s = e;
        }
    }
    double v = static_cast<double>(mantissa);
    if (v != 0) {
        // Keeps the loops below short. With a mantissa of at least 1, a scale over 40 is far out
        // of range; with one under 1e18, a scale under -60 is too small for a float to matter and
        // reads as 0. A zero mantissa skips all this, so "0e999" is plain 0.
        if (scale > 40 || scale < -60) {
            if (scale > 0) return false;
            v = 0;
        }
        for (; scale > 0; --scale) v *= 10;
        for (; scale < 0; ++scale) v /= 10;
    }
    // The limit itself is allowed: "1e5" passes, "100001" does not.
    if (!(std::fabs(v) <= SvgSubset::kMaxCoordinate)) return false;
    out = static_cast<float>(negative ? -v : v);
    p = s;
    return true;
}

// The whole value is one number, with "px" allowed where `px` says so.
bool NumberValue(std::string_view text, float& out, bool px = false) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end && Space(*p)) ++p;
    if (!Number(p, end, out)) return false;
    // The unit must touch its number: "12px" is read, "12 px" leaves text over and fails below.
    if (px && end - p >= 2 && p[0] == 'p' && p[1] == 'x') p += 2;
    while (p < end && Space(*p)) ++p;
    // Anything left, such as '%' or a second number, refuses the value.
    return p == end;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool Colour(std::string_view text, uint32_t& out) {
    while (!text.empty() && Space(text.front())) text.remove_prefix(1);
    while (!text.empty() && Space(text.back())) text.remove_suffix(1);
    // 0 can stand for no paint because a colour read below has its top byte set: "#000" gives
    // 0xFF000000, not 0.
    if (text == "none") {
        out = 0;
        return true;
    }
    if (text.size() != 4 && text.size() != 7) return false;
    if (text[0] != '#') return false;
    uint32_t rgb = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        const int h = Hex(text[i]);
        if (h < 0) return false;
        // Short form doubles each digit, as 17 is 0x11: "#f80" adds 0xFF, 0x88 and 0x00, giving
        // 0xFF8800. The long form takes one digit per four bits.
        rgb = (rgb << (text.size() == 4 ? 8 : 4)) |
              static_cast<uint32_t>(text.size() == 4 ? h * 17 : h);
    }
    out = 0xFF000000u | rgb;
    return true;
}

// Both are views into the text being parsed, good only while that string lives unchanged.
struct Attribute {
    std::string_view name, value;
};

// The cursor over the file's bytes. It is not put back after a failure, so a caller must stop at
// the first false.
class Reader {
  public:
    Reader(const std::string& bytes, std::string* why)
        : p_(bytes.data()), end_(bytes.data() + bytes.size()), why_(why) {}

    // Always returns false, so a check can report and leave in one statement. The reason is
    // skipped when the caller passed no string.
    bool fail(const char* what) {
        if (why_) *why_ = what;
        return false;
    }

    // Looks without moving the cursor, and checks the length first so it cannot read past the end.
    bool at(const char* text) const {
        const size_t n = std::strlen(text);
        return static_cast<size_t>(end_ - p_) >= n && std::memcmp(p_, text, n) == 0;
    }

    // Whitespace, comments and (before the root) processing instructions.
    bool skipMisc(bool prolog) {
        // Loops because spaces and comments may alternate. What is neither is left for the caller
        // to judge, so a doctype before the root is refused there.
        for (;;) {
            while (p_ < end_ && Space(*p_)) ++p_;
            const char* close = nullptr;
            if (at("<!--"))
                close = "-->";
            else if (prolog && at("<?"))
                close = "?>";
            else
                return true;
            const std::string_view rest(p_, static_cast<size_t>(end_ - p_));
            // Searching from 2 passes over the '?' of "<?", so "<?>" is not closed by its own
            // opening.
            const size_t found = rest.find(close, 2);
            if (found == std::string_view::npos) return fail("an unclosed comment");
            p_ += found + std::strlen(close);
        }
    }

    // `<name` has been read up to the name; reads its attributes and whether it closed itself.
    bool attributes(Attribute (&out)[kMaxAttributes], int& count, bool& selfClosed) {
        // The array is reused from element to element; entries from count on are stale.
        count = 0;
        for (;;) {
            // Remembered so the check further down can tell whether any space was skipped. The
            // closing marks are tested before it, since they may follow a value directly, while
            // a="1"b="2" is refused.
            const char* before = p_;
            while (p_ < end_ && Space(*p_)) ++p_;
            if (p_ >= end_) return fail("an element never closes");
            if (*p_ == '>') {
                ++p_;
                selfClosed = false;
                return true;
            }
            if (at("/>")) {
                p_ += 2;
                selfClosed = true;
                return true;
            }
            if (p_ == before) return fail("attributes run together");
            const char* name = p_;
            while (p_ < end_ && NameChar(*p_)) ++p_;
            if (p_ == name) return fail("a malformed attribute");
            const std::string_view key(name, static_cast<size_t>(p_ - name));
            while (p_ < end_ && Space(*p_)) ++p_;
            if (p_ >= end_ || *p_ != '=') return fail("an attribute without a value");
            ++p_;
            while (p_ < end_ && Space(*p_)) ++p_;
            if (p_ >= end_ || (*p_ != '"' && *p_ != '\'')) return fail("an unquoted attribute");
            // Only the same quote ends the value, so the other kind may appear inside it.
            const char quote = *p_++;
            const char* value = p_;
            while (p_ < end_ && *p_ != quote) {
                // Entities and markup inside values are not part of what the kit writes.
                if (*p_ == '&' || *p_ == '<') return fail("an entity or markup in a value");
                ++p_;
            }
            if (p_ >= end_) return fail("an unclosed attribute value");
            const std::string_view val(value, static_cast<size_t>(p_ - value));
            ++p_;
            for (int i = 0; i < count; ++i)
                if (out[i].name == key) return fail("a repeated attribute");
            // Checked before storing, so the index stays inside the array.
            if (count == kMaxAttributes) return fail("too many attributes");
            out[count++] = {key, val};
        }
    }

    // May return an empty name; comparing it with the known names then refuses the file.
    std::string_view name() {
        const char* n = p_;
        while (p_ < end_ && NameChar(*p_)) ++p_;
        return {n, static_cast<size_t>(p_ - n)};
    }

    // An element written open (`<x ...>`) may only be closed at once (`</x>`).
    bool closeTag(std::string_view element) {
        while (p_ < end_ && Space(*p_)) ++p_;
        if (!at("</")) return fail("an element with content");
        p_ += 2;
        if (name() != element) return fail("a mismatched closing tag");
        while (p_ < end_ && Space(*p_)) ++p_;
        if (p_ >= end_ || *p_ != '>') return fail("a malformed closing tag");
        ++p_;
        return true;
    }

    bool done() const { return p_ >= end_; }
    // Lets Parse step over a '<' it has just seen with at(); the step itself is not checked
    // against the end.
    const char*& cursor() { return p_; }

  private:
    const char* p_;
    const char* end_;
    std::string* why_;
};

bool Fail(std::string* why, const char* what) {
    if (why) *why = what;
    return false;
}

// Appends to the pool the whole picture shares, so `count` is what this call added. Empty text
// succeeds with no points. On false, points already read stay in the pool.
bool Points(std::string_view text, std::vector<Vec2>& points, uint32_t& count) {
    const char* p = text.data();
    const char* end = p + text.size();
    const size_t before = points.size();
    for (;;) {
        while (p < end && Space(*p)) ++p;
        if (p >= end) break;
        Vec2 v;
        if (!Number(p, end, v.x)) return false;
        while (p < end && Space(*p)) ++p;
        // At most one comma may separate two numbers, and none is needed: "1,2 3,4" gives (1,2)
        // and (3,4), "10-5" gives (10,-5), and "1,,2" fails.
        if (p < end && *p == ',') ++p;
        while (p < end && Space(*p)) ++p;
        // An odd count of numbers fails here, as the last x finds no y.
        if (!Number(p, end, v.y)) return false;
        // Counts the points of earlier shapes too, so the limit holds for the picture, not for one
        // element.
        if (points.size() >= kMaxPoints) return false;
        points.push_back(v);
        while (p < end && Space(*p)) ++p;
        if (p < end && *p == ',') ++p;
    }
    count = static_cast<uint32_t>(points.size() - before);
    return true;
}

// What an element's attribute sets; false for one the subset does not have or a value it
// cannot read.
bool Paint(SvgSubset::Shape& s, std::string_view key, std::string_view value) {
    if (key == "fill") return Colour(value, s.fill);
    if (key == "stroke") return Colour(value, s.stroke);
    if (key == "stroke-width") return NumberValue(value, s.strokeWidth) && s.strokeWidth >= 0;
    if (key == "opacity") {
        if (!NumberValue(value, s.opacity)) return false;
        // Opacity out of range is clamped rather than refused: "1.5" becomes 1.
        s.opacity = std::fmin(1.0f, std::fmax(0.0f, s.opacity));
        return true;
    }
    if (key == "stroke-linejoin") {
        // The comma makes the result true after the assignment, whichever join was chosen.
        if (value == "miter") return s.join = SvgSubset::Join::Miter, true;
        if (value == "round") return s.join = SvgSubset::Join::Round, true;
        if (value == "bevel") return s.join = SvgSubset::Join::Bevel, true;
        return false;
    }
    if (key == "stroke-linecap") {
        if (value == "butt") return s.cap = SvgSubset::Cap::Butt, true;
        if (value == "round") return s.cap = SvgSubset::Cap::Round, true;
        if (value == "square") return s.cap = SvgSubset::Cap::Square, true;
        return false;
    }
    return false;
}

// The geometry attribute `key` of an element of kind k, into its slot of Shape::v.
int Slot(SvgSubset::Kind k, std::string_view key) {
    using K = SvgSubset::Kind;
    // The order of names in these tables is the layout of Shape::v; changing one means changing
    // whatever reads v.
    static const char* const kRect[] = {"x", "y", "width", "height", "rx", "ry"};
    static const char* const kCircle[] = {"cx", "cy", "r"};
    static const char* const kEllipse[] = {"cx", "cy", "rx", "ry"};
    static const char* const kLine[] = {"x1", "y1", "x2", "y2"};
    const char* const* names = nullptr;
    int n = 0;
    switch (k) {
        case K::Rect:
            names = kRect, n = 6;
            break;
        case K::Circle:
            names = kCircle, n = 3;
            break;
        case K::Ellipse:
            names = kEllipse, n = 4;
            break;
        case K::Line:
            names = kLine, n = 4;
            break;
        default:
            // Polygon and polyline keep their geometry in points, so they have no slots and their
            // other attributes fall through to Paint.
            return -1;
    }
    for (int i = 0; i < n; ++i)
        if (key == names[i]) return i;
    return -1;
}

}  // namespace

bool SvgSubset::Parse(const std::string& bytes, SvgSubset& out, std::string* why) {
    // Drops whatever picture `out` held, even when the parse then fails.
    out = SvgSubset{};
    Reader r(bytes, why);
    if (!r.skipMisc(true)) return false;
    if (!r.at("<svg")) return Fail(why, "no svg root element first");
    r.cursor() += 1;
    // at() matched a prefix only; reading the whole name refuses a root such as "svgx".
    if (r.name() != "svg") return Fail(why, "no svg root element first");
    Attribute attrs[kMaxAttributes];
    int count = 0;
    bool selfClosed = false;
    if (!r.attributes(attrs, count, selfClosed)) return false;
    float width = 0, height = 0;
    bool sized[2] = {false, false}, boxed = false;
    for (int i = 0; i < count; ++i) {
        const Attribute& a = attrs[i];
        if (a.name == "xmlns") {
            if (a.value != "http://www.w3.org/2000/svg") return Fail(why, "another namespace");
        } else if (a.name == "width" || a.name == "height") {
            const bool w = a.name == "width";
            float& v = w ? width : height;
            if (!NumberValue(a.value, v, true) || !(v >= kMinBox))
                return Fail(why, "a size not in pixels");
            sized[w ? 0 : 1] = true;
        } else if (a.name == "viewBox") {
            const char* p = a.value.data();
            const char* end = p + a.value.size();
            for (float& v : out.box_) {
                while (p < end && (Space(*p) || *p == ',')) ++p;
                if (!Number(p, end, v)) return Fail(why, "a malformed viewBox");
            }
            while (p < end && Space(*p)) ++p;
            // A box far under a pixel would scale every coordinate past any raster.
            if (p != end || !(out.box_[2] >= kMinBox) || !(out.box_[3] >= kMinBox))
                return Fail(why, "a malformed viewBox");
            boxed = true;
        } else {
            return Fail(why, "an attribute of the root the subset does not read");
        }
    }
    // Zero or both may be given; with neither, the viewBox has to supply the size.
    if (sized[0] != sized[1]) return Fail(why, "only one of width and height");
    if (!boxed) {
        if (!sized[0]) return Fail(why, "no size");
        // Without a viewBox the box starts at 0, 0 and one unit is one declared pixel.
        out.box_[2] = width, out.box_[3] = height;
    } else if (sized[0]) {
        // A viewBox of another shape than the declared size would be fitted inside it and
        // centred; the kit's never is.
        const float a = out.box_[2] * height, b = out.box_[3] * width;
        // Compares the two proportions by cross products, avoiding a division: a 200 x 100 box at
        // 100 x 50 gives 10000 on both sides. One part in ten thousand is allowed for rounding.
        if (std::fabs(a - b) > 1e-4f * std::fmax(a, b))
            return Fail(why, "a viewBox of another shape");
    }
    // A root that closes itself is accepted as a picture without shapes.
    if (selfClosed) return r.skipMisc(false) && (r.done() || Fail(why, "content after the root"));

    for (;;) {
        if (!r.skipMisc(false)) return false;
        if (r.done()) return Fail(why, "the root never closes");
        // Has to come before the test for '<', which would match a closing tag as well.
        if (r.at("</")) {
            if (!r.closeTag("svg")) return false;
            if (!r.skipMisc(false)) return false;
            return r.done() || Fail(why, "content after the root");
        }
        if (!r.at("<")) return Fail(why, "text content");
        r.cursor() += 1;
        const std::string_view element = r.name();
        // Made afresh for each element, so attributes left out keep the defaults: black fill, no
        // stroke, stroke width 1, full opacity.
        Shape s;
        if (element == "polygon")
            s.kind = Kind::Polygon;
        else if (element == "polyline")
            s.kind = Kind::Polyline;
        else if (element == "line")
            s.kind = Kind::Line;
        else if (element == "rect")
            s.kind = Kind::Rect;
        else if (element == "circle")
            s.kind = Kind::Circle;
        else if (element == "ellipse")
            s.kind = Kind::Ellipse;
        else
            return Fail(why, "an element the subset does not draw");
        if (!r.attributes(attrs, count, selfClosed)) return false;
        if (!selfClosed && !r.closeTag(element)) return false;
        bool rxSet = false, rySet = false;
        for (int i = 0; i < count; ++i) {
            const Attribute& a = attrs[i];
            if (a.name == "points" && (s.kind == Kind::Polygon || s.kind == Kind::Polyline)) {
                // Taken before Points appends, so the shape's run starts at the current end of the
                // pool.
                s.first = static_cast<uint32_t>(out.points_.size());
                if (!Points(a.value, out.points_, s.count)) return Fail(why, "malformed points");
                continue;
            }
            // Geometry is tried first; a name without a slot for this kind goes to Paint, which
            // refuses what it does not know. So "r" on a rect fails the file.
            const int slot = Slot(s.kind, a.name);
            if (slot >= 0) {
                if (!NumberValue(a.value, s.v[slot])) return Fail(why, "a malformed number");
                // Sizes and radii must not be negative; positions may be.
                const bool length = (s.kind == Kind::Rect && slot >= 2) ||
                                    (s.kind == Kind::Circle && slot == 2) ||
                                    (s.kind == Kind::Ellipse && slot >= 2);
                if (length && s.v[slot] < 0) return Fail(why, "a negative length");
                // Records that the attribute was present, since a written rx="0" is not the same
                // as none: with ry="3" beside it, rx stays 0.
                if (s.kind == Kind::Rect) rxSet |= slot == 4, rySet |= slot == 5;
                continue;
            }
            if (!Paint(s, a.name, a.value))
                return Fail(why, "an attribute the subset does not read");
        }
        // Gives a circle the same four values as an ellipse, with both radii equal.
        if (s.kind == Kind::Circle) s.v[3] = s.v[2];
        if (s.kind == Kind::Rect) {
            // One corner radius given stands for both; each at most half its side.
            if (rxSet && !rySet) s.v[5] = s.v[4];
            // Copying comes before clamping so each radius is held to its own side: a 20 x 6 rect
            // with rx="5" alone gets 5 for both, then 5 and 3.
            if (rySet && !rxSet) s.v[4] = s.v[5];
            s.v[4] = std::fmin(s.v[4], s.v[2] / 2);
            s.v[5] = std::fmin(s.v[5], s.v[3] / 2);
        }
        // Appended in file order, which is the order the shapes are painted in.
        out.shapes_.push_back(s);
    }
}

}  // namespace sw::sdl
