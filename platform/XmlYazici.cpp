/*
 * Serialises a pugixml tree to windows-1254 bytes in memory and, on request, puts them in a file.
 * One writer object appends to a single growing buffer: the declaration goes first, then the nodes
 * are walked recursively, with the depth setting the indentation. Content characters without a
 * byte in the code page leave as numeric references, while names take a stricter path that throws.
 * The file is opened only once the whole byte string exists, so a bad name leaves the disk
 * untouched.
 */
#include "platform/XmlYazici.h"

#include "platform/Errors.h"

#include <QSaveFile>

namespace talvo {

namespace {

// 0x80 .. 0x9F of the code page; 0: no character there.
constexpr char16_t k80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                              0x2039, 0x0152, 0,      0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                              0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0,      0x0178};
// The six Turkish letters in place of Latin-1's Ð Ý Þ ð ý þ.
struct Harf {
    char32_t c;
    unsigned char b;
};
// Read in both directions by windows1254Bayti: by b to refuse the Latin-1 character whose place is
// taken, by c to find the letter's byte. Without a row here, the Latin-1 character would go out as
// a byte that reads back as the Turkish letter.
constexpr Harf kTurkce[] = {{0x011E, 0xD0}, {0x0130, 0xDD}, {0x015E, 0xDE}, {0x011F, 0xF0}, {0x0131, 0xFD}, {0x015F, 0xFE}};

class Yazici {
public:
    explicit Yazici(QByteArray girinti) : m_girinti(std::move(girinti)) {}

    QByteArray belge(const pugi::xml_node& kok)
    {
        QByteArray surum = "1.0", tek;
        for (const pugi::xml_node& n : kok.children())
            if (n.type() == pugi::node_declaration) {
                if (const pugi::xml_attribute v = n.attribute("version"))
                    surum = v.value();
                if (const pugi::xml_attribute s = n.attribute("standalone"))
                    tek = s.value();
            }
        // Assigned rather than appended, which drops whatever an earlier call left in the buffer.
        m_cikti = "<?xml version=\"";
        nitelik(surum.constData());
        m_cikti += "\" encoding=\"windows-1254\"";
        if (!tek.isEmpty()) {
            m_cikti += " standalone=\"";
            nitelik(tek.constData());
            m_cikti += '"';
        }
        m_cikti += "?>\n";
        // A document node has no markup of its own, so its children become the top level. Another
        // node is written itself, at depth 0.
        if (kok.type() == pugi::node_document) {
            for (const pugi::xml_node& n : kok.children())
                dugum(n, 0);
        } else {
            dugum(kok, 0);
        }
        return m_cikti;
    }

private:
    // A character reference for what the code page lacks and for the control characters.
    void karakterler(const char* utf8, bool nitelikte)
    {
        for (const char32_t c : QString::fromUtf8(utf8).toUcs4()) {
            switch (c) {
            case U'&': m_cikti += "&amp;"; continue;
            case U'<': m_cikti += "&lt;"; continue;
            case U'>': m_cikti += "&gt;"; continue;
            case U'"':
                if (nitelikte) {
                    m_cikti += "&quot;";
                    continue;
                }
                break;
            default: break;
            }
            // Tab and line feed stay raw in text. In an attribute value a parser would normalise
            // them to spaces, so there they become "&#9;" and "&#10;". A carriage return is a
            // reference in both, since parsers turn a raw one into a line feed.
            const bool kontrol = c < 0x20 && !(!nitelikte && (c == U'\t' || c == U'\n'));
            const std::optional<char> b = kontrol ? std::nullopt : windows1254Bayti(c);
            if (b)
                m_cikti += *b;
            else
                m_cikti += "&#" + QByteArray::number(uint(c)) + ';';
        }
    }
    void metin(const char* utf8) { karakterler(utf8, false); }
    void nitelik(const char* utf8) { karakterler(utf8, true); }

    void ad(const char* utf8)
    {
        for (const char32_t c : QString::fromUtf8(utf8).toUcs4()) {
            const std::optional<char> b = windows1254Bayti(c);
            // XML allows no character references inside names, so there is no fallback here as
            // there is for content.
            if (!b)
                throw Error(QStringLiteral("XML adı windows-1254 ile yazılamaz: %1").arg(QString::fromUtf8(utf8)));
            m_cikti += *b;
        }
    }

    void girinti(int derinlik)
    {
        for (int i = 0; i < derinlik; ++i)
            m_cikti += m_girinti;
    }

    static bool metinMi(const pugi::xml_node& n)
    {
        return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
    }

    void dugum(const pugi::xml_node& n, int derinlik)
    {
        switch (n.type()) {
        case pugi::node_element: eleman(n, derinlik); break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            girinti(derinlik);
            // A CDATA section comes out as escaped text: its markers go, but a parser reads the
            // same characters.
            metin(n.value());
            m_cikti += '\n';
            break;
        case pugi::node_comment:
            girinti(derinlik);
            m_cikti += "<!--";
            metin(n.value());
            m_cikti += "-->\n";
            break;
        case pugi::node_pi:
            girinti(derinlik);
            m_cikti += "<?";
            ad(n.name());
            if (*n.value()) {
                m_cikti += ' ';
                metin(n.value());
            }
            m_cikti += "?>\n";
            break;
        case pugi::node_doctype:
            m_cikti += "<!DOCTYPE ";
            metin(n.value());
            m_cikti += ">\n";
            break;
        default: break;   // the declaration is written first; nothing else remains
        }
    }

    void eleman(const pugi::xml_node& n, int derinlik)
    {
        girinti(derinlik);
        m_cikti += '<';
        ad(n.name());
        for (const pugi::xml_attribute& a : n.attributes()) {
            m_cikti += ' ';
            ad(a.name());
            m_cikti += "=\"";
            nitelik(a.value());
            m_cikti += '"';
        }
        const pugi::xml_node ilk = n.first_child();
        if (!ilk) {
            m_cikti += " />\n";
            return;
        }
        // The text must be the only child to stay inline. Line breaks and indentation around it
        // would become part of the element's value.
        if (metinMi(ilk) && !ilk.next_sibling()) {
            m_cikti += '>';
            metin(ilk.value());
        } else {
            m_cikti += ">\n";
            for (const pugi::xml_node& c : n.children())
                dugum(c, derinlik + 1);
            girinti(derinlik);
        }
        m_cikti += "</";
        ad(n.name());
        m_cikti += ">\n";
    }

    QByteArray m_girinti;
    QByteArray m_cikti;
};

} // namespace

std::optional<char> windows1254Bayti(char32_t c)
{
    if (c < 0x80)
        return char(c);
    // The byte equals the code point in this range except at the six replaced places, which have
    // to be refused before the direct conversion.
    if (c >= 0xA0 && c <= 0xFF) {
        for (const Harf& h : kTurkce)
            if (h.b == c)
                return std::nullopt;   // Ð Ý Þ ð ý þ give way to the Turkish letters
        return char(c);
    }
    // The index is the offset from 0x80: U+201C stands at index 19 and gives byte 0x93.
    for (int i = 0; i < 32; ++i)
        if (k80[i] && k80[i] == c)
            return char(0x80 + i);
    for (const Harf& h : kTurkce)
        if (h.c == c)
            return char(h.b);
    return std::nullopt;
}

QByteArray xmlWindows1254(const pugi::xml_node& belge, const QByteArray& girinti)
{
    return Yazici(girinti).belge(belge);
}

void xmlWindows1254Yaz(const pugi::xml_node& belge, const QString& yol)
{
    const QByteArray bayt = xmlWindows1254(belge);
    QSaveFile f(yol);
    // QSaveFile writes to a temporary file and replaces the target only in commit(). A failed
    // open, a short write or a failed commit therefore ends in the throw with the old file still
    // in place.
    if (!f.open(QIODevice::WriteOnly) || f.write(bayt) != bayt.size() || !f.commit())
        throw Error(QStringLiteral("XML dosyası yazılamadı: %1\n%2").arg(yol, f.errorString()));
}

} // namespace talvo
