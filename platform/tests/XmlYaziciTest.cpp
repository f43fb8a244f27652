// The windows-1254 XML writer: the code page against the C library's converter, a document's
// bytes with its indentation, escapes and references, the text read back to the same tree,
// and a file that cannot be written.
#include "platform/Errors.h"
#include "platform/XmlYazici.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iconv.h>

using namespace talvo;

namespace {

// windows-1254 bytes as UTF-8 through iconv.
QByteArray utf8e(const QByteArray& cp1254)
{
    iconv_t cd = iconv_open("UTF-8", "WINDOWS-1254");
    EXPECT_NE(cd, iconv_t(-1));
    QByteArray out(cp1254.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(cp1254.constData());
    size_t inLeft = size_t(cp1254.size());
    char* o = out.data();
    size_t outLeft = size_t(out.size());
    const size_t rc = iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    if (rc == size_t(-1))
        return {};
    out.truncate(out.size() - int(outLeft));
    return out;
}

} // namespace

TEST(XmlYaziciTest, TheCodePageIsTheOneTheCLibraryKnows)
{
    int tanimli = 0;
    for (int b = 1; b < 256; ++b) {
        const QByteArray u = utf8e(QByteArray(1, char(b)));
        if (u.isEmpty())
            continue;   // a byte without a character (0x81, 0x8D ...)
        const QList<uint> c = QString::fromUtf8(u).toUcs4();
        ASSERT_EQ(c.size(), 1) << b;
        const std::optional<char> geri = windows1254Bayti(char32_t(c.first()));
        ASSERT_TRUE(geri) << "byte " << b << " U+" << std::hex << c.first();
        EXPECT_EQ(uchar(*geri), b);
        ++tanimli;
    }
    EXPECT_EQ(tanimli, 248);   // seven bytes of 0x80 .. 0x9F stand empty
    // the Turkish letters stand where Latin-1 has others, which the code page lacks
    for (const auto& [c, b] : {std::pair{U'ğ', 0xF0}, {U'İ', 0xDD}, {U'ş', 0xFE}, {U'ı', 0xFD}, {U'Ş', 0xDE}, {U'Ğ', 0xD0}})
        EXPECT_EQ(uchar(windows1254Bayti(c).value_or('?')), b);
    for (const char32_t yok : {U'ð', U'Ý', U'þ', U'Ж', char32_t(0x20AD), char32_t(0x1F600)})
        EXPECT_FALSE(windows1254Bayti(yok)) << uint(yok);
}

TEST(XmlYaziciTest, ADocumentIsIndentedEscapedAndReadsBackAsTheSameTree)
{
    pugi::xml_document d;
    pugi::xml_node kok = d.append_child("ModelStok");
    pugi::xml_node urun = kok.append_child("Ürün");
    urun.append_attribute("StokKod") = "GM-\"Şık\" & <1>";
    urun.append_child("Unvan").text() = "Gömlek Ж 😀 a<b";
    urun.append_child("Tema").text() = "";
    urun.append_child("Bos");
    kok.append_child("Ürün").append_attribute("StokKod") = "İ2\tx";
    const QByteArray b = xmlWindows1254(d);
    EXPECT_EQ(b, QByteArray("<?xml version=\"1.0\" encoding=\"windows-1254\"?>\n"
                            "<ModelStok>\n"
                            "  <\xDCr\xFCn StokKod=\"GM-&quot;\xDE\xFDk&quot; &amp; &lt;1&gt;\">\n"
                            "    <Unvan>G\xF6mlek &#1046; &#128512; a&lt;b</Unvan>\n"
                            "    <Tema></Tema>\n"
                            "    <Bos />\n"
                            "  </\xDCr\xFCn>\n"
                            "  <\xDCr\xFCn StokKod=\"\xDD" "2&#9;x\" />\n"
                            "</ModelStok>\n"));
    EXPECT_TRUE(b.contains(QByteArray("\xDC\x72\xFC\x6E")));
    // what another program reads: the same names, attributes and texts
    pugi::xml_document geri;
    const QByteArray u = utf8e(b);
    ASSERT_FALSE(u.isEmpty());
    ASSERT_TRUE(geri.load_buffer(u.constData(), size_t(u.size())));
    const pugi::xml_node ilk = geri.child("ModelStok").child("Ürün");
    EXPECT_STREQ(ilk.attribute("StokKod").value(), "GM-\"Şık\" & <1>");
    EXPECT_STREQ(ilk.child("Unvan").text().get(), "Gömlek Ж 😀 a<b");
    EXPECT_STREQ(ilk.next_sibling("Ürün").attribute("StokKod").value(), "İ2\tx");

    // a root alone; a name the code page lacks is refused, not mangled
    pugi::xml_document bos;
    bos.append_child("ModelStok");
    EXPECT_EQ(xmlWindows1254(bos), QByteArray("<?xml version=\"1.0\" encoding=\"windows-1254\"?>\n<ModelStok />\n"));
    pugi::xml_document kiril;
    kiril.append_child("Жx");
    EXPECT_THROW(xmlWindows1254(kiril), Error);
}

TEST(XmlYaziciTest, AFileThatCannotBeWrittenThrowsAndLeavesTheOldOne)
{
    QTemporaryDir k;
    pugi::xml_document d;
    d.append_child("ModelStok");
    const QString yol = k.filePath(QStringLiteral("ModelStok.xml"));
    xmlWindows1254Yaz(d, yol);
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().endsWith("<ModelStok />\n"));
    f.close();
    // a folder in the file's place
    const QString klasor = k.filePath(QStringLiteral("Yer.xml"));
    ASSERT_TRUE(QDir().mkpath(klasor));
    EXPECT_THROW(xmlWindows1254Yaz(d, klasor), Error);
    EXPECT_TRUE(QFileInfo(klasor).isDir());
    EXPECT_THROW(xmlWindows1254Yaz(d, k.filePath(QStringLiteral("yok/ModelStok.xml"))), Error);
}
