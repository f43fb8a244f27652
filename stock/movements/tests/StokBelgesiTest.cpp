/*
 * Runs the stock document service against the test database, with the goods receipt standing for
 * the whole family: saving, changing, deleting, moving between numbers, and the checks that refuse
 * a document. Drafts are built in memory, passed to a service created anew for each call, and the
 * result is read back by SQL or by loading the document again. Nothing is carried between calls
 * except the database rows, the number counter and, where a test passes one, the hook object. A
 * refusal arrives as StokRed, which the tests keep apart from other errors, and both must leave
 * the tables as they were.
 */
#include "stock/movements/StokBelgesi.h"
#include "core/tests/DegisiklikNo.h"
#include "stock/movements/StokBelgeTurleri.h"
#include "stock/movements/tests/StokTestOrtami.h"

#include <QRegularExpression>

using namespace talvo;
using talvo::stoktest::StokOrtami;

namespace {

class StokBelgesiTest : public StokOrtami {
protected:
    // A draft that passes the checks as long as its lines do. It has neither number nor id; the
    // save fills those into the object it is given. The quote and the percent sign in the
    // description must survive the round trip unchanged.
    static StokBelgesi belge(std::initializer_list<StokSatiri> satirlar)
    {
        StokBelgesi b;
        b.hesapNo = QStringLiteral("S0001");
        b.depoKod = QStringLiteral("D1");
        b.aciklama = QStringLiteral("Sonbahar 'alımı' %50");
        b.tarih = QDate(2026, 12, 15);
        b.saat = QTime(10, 30, 0);
        b.paraBirimi = QStringLiteral("TL");
        b.kur1 = 31.5;
        b.kur2 = QVariant(QMetaType(QMetaType::Double));   // no EUR rate that day
        b.kur3 = 41.0;
        // This text is not kept: after a save the test finds the document number in its place.
        b.irsaliyeNo = QStringLiteral("yazılan irsaliye");
        b.satirlar = satirlar;
        return b;
    }
    // Without an argument the service runs with no hook. A hook passed in stays with the test,
    // which reads its counters afterwards.
    StokBelgesiService servis(StokBelgeKancasi* k = nullptr) { return StokBelgesiService(*dm, malGirisTuru(), k); }
};

// A member hook that fails on a chosen line, to force an error inside the save.
class HataliKanca : public StokBelgeKancasi {
public:
    // Compared with the line's siraNo, not its position in the list. A value no line carries, such
    // as -1, turns the failure off.
    int hataliSira = 3;
    QList<int> yazilan;
    // These counters are not reset between calls, so a test that reuses the object has to expect
    // running totals.
    int geriAlinan = 0;
    int takipler = 0;
    // The error is thrown from within the save, after the earlier lines have gone through. It is a
    // database error and not a StokRed, so the test can tell a breakdown from a refusal.
    void satirYazildi(TDm&, const StokBelgesi&, const StokSatiri& s) override
    {
        if (s.siraNo == hataliSira)
            throw DbError(QStringLiteral("zorlanan hata"), -1, DbErrorKind::Other);
        yazilan << s.siraNo;
    }
    void geriAl(TDm&, qint64) override { ++geriAlinan; }
    void takip(TDm&, const StokBelgesi&, bool) override { ++takipler; }
};

TEST_F(StokBelgesiTest, YeniBelgeBirBaslikUcSatirVeCekilenNumarayiYazar)
{
    sayac("MalGirisHareketNo", 40);
    // The number shown is a forecast and reserves nothing. The document saved in between takes 41,
    // so this one has to end up with 42.
    const QString gosterilen = servis().sonrakiNo();
    EXPECT_EQ(gosterilen, QStringLiteral("41"));
    // another workstation saves a receipt between "Ekle" and "Kaydet"
    StokBelgesi araya = belge({satir(1, "Y", 1)});
    servis().kaydet(araya, true);
    EXPECT_EQ(araya.hareketNo, 41);

    // Line number 5 after 2 leaves a gap on purpose, and its quantity of 0 is accepted; only
    // negative quantities are refused.
    StokBelgesi b = belge({satir(1, "X", 4, "B1"), satir(2, "Y", 2.5), satir(5, "X", 0)});
    const qint64 no = servis().kaydet(b, true);
    EXPECT_EQ(no, 42);
    EXPECT_EQ(sayacDegeri("MalGirisHareketNo"), 42);
    // The id is made by the save and written back into the draft: upper-case hex digits in braces.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"))
                    .match(b.id)
                    .hasMatch())
        << b.id.toStdString();
    EXPECT_EQ(scalar("select count(*) from sss_hr_basmalgiris where hareketno=42").toInt(), 1);
    // Header and lines carry the same id, so the count of 3 checks both the lines and their link
    // to the header.
    EXPECT_EQ(scalar("select count(*) from sss_hr_detmalgiris where hareketno=42 and id=:id", {{"id", b.id}}).toInt(), 3);
    EXPECT_EQ(scalar("select irsaliyeno from sss_hr_basmalgiris where hareketno=42").toString(), QStringLiteral("42"));
    // The form number of the receipt kind. It records which screen wrote the document, and a later
    // test shows that other numbers block changes.
    EXPECT_EQ(scalar("select kayit_form from sss_hr_basmalgiris where hareketno=42").toInt(), 152300);
    EXPECT_EQ(scalar("select link_faturasistemno from sss_hr_basmalgiris where hareketno=42").toInt(), 0);
    // A missing rate has to stay null; a 0 would read as a real rate.
    EXPECT_TRUE(scalar("select kur2 from sss_hr_basmalgiris where hareketno=42").isNull());

    // store and reload, field by field
    const StokBelgesi o = *servis().oku(42);
    // The result of oku is an optional and is dereferenced unchecked here, which is fine only
    // because the document was just saved.
    EXPECT_EQ(o.id, b.id);
    EXPECT_EQ(o.hesapNo, QStringLiteral("S0001"));
    EXPECT_EQ(o.depoKod, QStringLiteral("D1"));
    EXPECT_EQ(o.aciklama, b.aciklama);
    EXPECT_EQ(o.tarih, QDate(2026, 12, 15));
    EXPECT_EQ(o.saat, QTime(10, 30, 0));
    EXPECT_EQ(o.irsaliyeNo, QStringLiteral("42"));
    EXPECT_DOUBLE_EQ(o.kur1.toDouble(), 31.5);
    EXPECT_TRUE(o.kur2.isNull());
    ASSERT_EQ(o.satirlar.size(), 3);
    EXPECT_EQ(o.satirlar[0].stokKod, QStringLiteral("X"));
    EXPECT_EQ(o.satirlar[0].unvan, QStringLiteral("Kazak Lacivert M"));
    EXPECT_EQ(o.satirlar[0].partiNo, QStringLiteral("B1"));
    EXPECT_DOUBLE_EQ(o.satirlar[1].miktar, 2.5);
    EXPECT_EQ(o.satirlar[2].siraNo, 5);   // gaps stay
    EXPECT_EQ(o.satirlar[0].ek.value(QStringLiteral("siparisno")).toInt(), 0);
    EXPECT_EQ(o.satirlar[0].ek.value(QStringLiteral("parabirimi")).toString(), QStringLiteral("TL"));
}

TEST_F(StokBelgesiTest, DegisiklikIdVeOlusturmaKolonlariniKorur)
{
    StokBelgesi b = belge({satir(1, "X", 4), satir(2, "Y", 1)});
    const qint64 no = servis().kaydet(b, true);
    // Puts in values the service would not write by itself, so finding them again after the change
    // proves that the creation columns were left alone.
    exec("update sss_hr_basmalgiris set syskullanici='mehmet', systarih='2026-01-02' where hareketno=:n", {{"n", no}});
    StokBelgesi d = *servis().oku(no);
    // The new list replaces the old one as a whole: two lines before, one after, and that one gets
    // the document's existing id.
    d.satirlar = {satir(1, "Y", 7)};
    d.aciklama = QStringLiteral("değişti");
    servis().kaydet(d, false);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detmalgiris where hareketno=:n", {{"n", no}}).toInt(), 1);
    EXPECT_EQ(scalar("select id from sss_hr_detmalgiris where hareketno=:n", {{"n", no}}).toString(), b.id);
    EXPECT_EQ(scalar("select id from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toString(), b.id);
    EXPECT_EQ(scalar("select syskullanici from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("mehmet"));
    EXPECT_EQ(scalar("select systarih from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toDate(),
              QDate(2026, 1, 2));
    EXPECT_EQ(scalar("select sysupdkullanici from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("Talvo"));
    EXPECT_EQ(scalar("select aciklama from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toString(),
              QStringLiteral("değişti"));
    // A change keeps its number, so the counter must not move.
    EXPECT_EQ(sayacDegeri("MalGirisHareketNo"), no);
}

TEST_F(StokBelgesiTest, SilmeBasligiIsaretlerSatirlariBirakirNumaraGezintidenCikar)
{
    StokBelgesi a = belge({satir(1, "X", 1)});
    StokBelgesi b = belge({satir(1, "X", 2), satir(2, "Y", 3)});
    StokBelgesi c = belge({satir(1, "Y", 1)});
    const qint64 na = servis().kaydet(a, true), nb = servis().kaydet(b, true), nc = servis().kaydet(c, true);
    // sil takes a second value read from the header row, fetched just before the call so that it
    // matches the row as it stands.
    servis().sil(nb, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basmalgiris", nb));
    EXPECT_EQ(scalar("select silindi from sss_hr_basmalgiris where hareketno=:n", {{"n", nb}}).toInt(), 1);
    EXPECT_EQ(scalar("select deluser from sss_hr_basmalgiris where hareketno=:n", {{"n", nb}}).toString(),
              QStringLiteral("Talvo"));
    EXPECT_EQ(scalar("select deldate from sss_hr_basmalgiris where hareketno=:n", {{"n", nb}}).toDate(),
              TDm::GetSqlDate());
    EXPECT_FALSE(scalar("select deltime from sss_hr_basmalgiris where hareketno=:n", {{"n", nb}}).isNull());
    // Only the header is marked; the lines stay, and one entry is added to silinenkayitlar.
    EXPECT_EQ(scalar("select count(*) from sss_hr_detmalgiris where hareketno=:n", {{"n", nb}}).toInt(), 2);
    EXPECT_EQ(scalar("select count(*) from silinenkayitlar where hareketno=:n and tablo='sss_hr_basmalgiris'",
                     {{"n", nb}})
                  .toInt(),
              1);
    // A deleted number drops out of the navigation list, yet the document can still be loaded and
    // then reports itself as deleted.
    EXPECT_FALSE(servis().numaralar().contains(nb));
    EXPECT_TRUE(servis().oku(nb)->silindi);

    // navigation over the remaining ones (the setup's receipts 901.. lie above)
    struct Durum {
        // As the cases use it: 0 goes to the first, 1 to the previous, 2 to the next and 3 to the
        // last.
        int yon;
        qint64 gosterilen;
        // Empty when the number shown is no longer in the list, as with the deleted nb.
        std::optional<qint64> beklenen;
    };
    const QList<qint64> n = servis().numaralar();
    // Next after na is nc, because nb between them is deleted. Going back from the first or
    // forward from the last stays where it is.
    for (const Durum& d : {Durum{0, 0, na}, Durum{2, na, nc}, Durum{1, nc, na}, Durum{1, na, na},
                           Durum{2, n.last(), n.last()}, Durum{2, nb, std::nullopt}, Durum{3, 0, n.last()}})
        EXPECT_EQ(servis().gezin(d.yon, d.gosterilen), d.beklenen) << d.yon << " " << d.gosterilen;
    // deleting twice says so
    EXPECT_THROW(servis().sil(nb, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basmalgiris", nb)), StokRed);
}

TEST_F(StokBelgesiTest, UcuncuSatirdaHataHicbirSeyBirakmaz)
{
    sayac("MalGirisHareketNo", 10);
    HataliKanca k;
    StokBelgesi b = belge({satir(1, "X", 1), satir(2, "Y", 1), satir(3, "X", 1)});
    try {
        servis(&k).kaydet(b, true);
        FAIL() << "kaydedildi";
    } catch (const StokRed&) {
        FAIL() << "ret değil, hata bekleniyordu";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("zorlanan hata"));
    }
    EXPECT_EQ(scalar("select count(*) from sss_hr_basmalgiris where hareketno=11").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from sss_hr_detmalgiris where hareketno=11").toInt(), 0);
    // Number 11 was drawn inside the save and is given back with it, so the failed attempt leaves
    // no gap.
    EXPECT_EQ(sayacDegeri("MalGirisHareketNo"), 10);

    // the hooks run inside the save: undo step in a change, follow-up in both
    k.hataliSira = -1;
    const qint64 no = servis(&k).kaydet(b, true);
    // The total is 1 although this is the second attempt, so the failed save never got as far as
    // the follow-up.
    EXPECT_EQ(k.takipler, 1);
    EXPECT_EQ(k.geriAlinan, 0);
    StokBelgesi d = *servis().oku(no);
    servis(&k).kaydet(d, false);
    EXPECT_EQ(k.geriAlinan, 1);
    servis(&k).sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basmalgiris", no));
    EXPECT_EQ(k.geriAlinan, 2);
    // One follow-up each for the new document, the change and the deletion. The undo step ran for
    // the last two only, since a new document has nothing to undo.
    EXPECT_EQ(k.takipler, 3);
}

TEST_F(StokBelgesiTest, FaturalanmisVeBaskaEkraninBelgesiDegismezSilinmez)
{
    StokBelgesi b = belge({satir(1, "X", 1)});
    const qint64 no = servis().kaydet(b, true);
    // Loaded before the invoice link is set, so d still holds the old state. The refusal therefore
    // has to come from the stored row and not from the object passed in.
    StokBelgesi d = *servis().oku(no);
    // invoiced on another connection after loading
    exec("update sss_hr_basmalgiris set link_faturasistemno=77 where hareketno=:n", {{"n", no}});
    d.aciklama = QStringLiteral("değişmemeli");
    // Save and delete go through the same loop because both must be refused with the same message.
    for (const auto& islem : std::initializer_list<std::function<void()>>{[&] { servis().kaydet(d, false); },
                                                                         [&] { servis().sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basmalgiris", no)); }}) {
        try {
            islem();
            FAIL() << "kabul edildi";
        } catch (const StokRed& r) {
            EXPECT_EQ(r.message(), kFaturaliMesaj);
        }
    }
    // Still 77: the outdated copy did not write its own link value over the invoice number.
    EXPECT_EQ(scalar("select link_faturasistemno from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toInt(), 77);
    EXPECT_EQ(scalar("select silindi from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toInt(), 0);
    EXPECT_EQ(servis().faturaNo(no), 77);

    // written by another kind of screen (the priced purchase receipt)
    exec("update sss_hr_basmalgiris set link_faturasistemno=0, kayit_form=154100 where hareketno=:n", {{"n", no}});
    // The link is back at 0, so from here on the form number is the only ground for refusal. An
    // empty text means the document may be changed; 152300 is the receipt's own number.
    EXPECT_FALSE(servis().yazanBaskaMesaji(154100, QStringLiteral("değiştirilemez")).isEmpty());
    EXPECT_TRUE(servis().yazanBaskaMesaji(152300, QStringLiteral("değiştirilemez")).isEmpty());
    EXPECT_THROW(servis().kaydet(d, false), StokRed);
    EXPECT_THROW(servis().sil(no, talvo::testing::degisiklikNo(dm->DbBaglanti, "sss_hr_basmalgiris", no)), StokRed);
    EXPECT_EQ(scalar("select aciklama from sss_hr_basmalgiris where hareketno=:n", {{"n", no}}).toString(),
              b.aciklama);

    // deleted elsewhere: a change fails and writes nothing
    exec("update sss_hr_basmalgiris set kayit_form=152300, silindi=1 where hareketno=:n", {{"n", no}});
    EXPECT_THROW(servis().kaydet(d, false), StokRed);
    // A change swaps the lines, so a save that stopped halfway would show here as a missing or an
    // extra line.
    EXPECT_EQ(scalar("select count(*) from sss_hr_detmalgiris where hareketno=:n", {{"n", no}}).toInt(), 1);
}

TEST_F(StokBelgesiTest, KontrollerSirayla)
{
    struct Durum {
        const char* ad;
        // Spoils one thing in an otherwise valid draft, so the message can be tied to that one
        // check.
        std::function<void(StokBelgesi&)> boz;
        const char* mesaj;
        // Name of the control the refusal points to, so that a form can put the focus there.
        const char* alan;
    };
    // The account with a quote and the warehouse with a percent sign must simply be reported as
    // unknown: they are compared as plain values, neither read as SQL nor as a pattern.
    const QList<Durum> durumlar{
        {"cari yok", [](StokBelgesi& b) { b.hesapNo.clear(); }, "CariNo Seçiniz!", "EdtCariNo"},
        {"bilinmeyen cari", [](StokBelgesi& b) { b.hesapNo = QStringLiteral("S9' or 1=1"); }, "CariNo Bulunamadı!",
         "EdtCariNo"},
        {"depo yok", [](StokBelgesi& b) { b.depoKod.clear(); }, "DepoKod Seçiniz!", "EdtDepoNo"},
        {"bilinmeyen depo", [](StokBelgesi& b) { b.depoKod = QStringLiteral("D%"); }, "Girilen Kod Geçerli Değil!",
         "EdtDepoNo"},
        {"satır yok", [](StokBelgesi& b) { b.satirlar.clear(); }, "Ürün Eklemeden İşleme Devam Edemezsiniz!", "dbgTV"},
        {"eksi miktar", [](StokBelgesi& b) { b.satirlar[1].miktar = -1; }, "Miktar Alanı 0 dan Küçük Olamaz!", "dbgTV"},
        {"stok kartı yok", [](StokBelgesi& b) { b.satirlar[0].stokKod = QStringLiteral("YOK"); },
         "StokKod Girişi Zorunludur!", "dbgTV"},
    };
    for (const Durum& d : durumlar) {
        // Built anew for each case, otherwise the damage of one case would carry over into the
        // next.
        StokBelgesi b = belge({satir(1, "X", 1), satir(2, "Y", 0)});
        d.boz(b);
        try {
            servis().kaydet(b, true);
            // Unlike FAIL, this does not leave the function, so the remaining cases still run.
            ADD_FAILURE() << d.ad << ": kaydedildi";
        } catch (const StokRed& r) {
            EXPECT_EQ(r.message(), QString::fromUtf8(d.mesaj)) << d.ad;
            EXPECT_EQ(r.alan(), QLatin1String(d.alan)) << d.ad;
        }
    }
    // The set-up's own receipts have no id, so the filter counts just what the service wrote. The
    // counter at 0 shows that a refused draft uses up no number.
    EXPECT_EQ(scalar("select count(*) from sss_hr_basmalgiris where id is not null").toInt(), 0);
    EXPECT_EQ(sayacDegeri("MalGirisHareketNo"), 0);
}

TEST_F(StokBelgesiTest, DepoYetkisiYuklemeyiVeKaydiSinirlar)
{
    StokBelgesi b1 = belge({satir(1, "X", 1)});
    StokBelgesi b2 = belge({satir(1, "X", 1)});
    b2.depoKod = QStringLiteral("D2");
    const qint64 n1 = servis().kaydet(b1, true), n2 = servis().kaydet(b2, true);
    // The limit is set after both saves, so a document in D2 exists that the user may then no
    // longer see.
    depoYetkisi({QStringLiteral("D1")});
    EXPECT_TRUE(servis().oku(n1).has_value());
    // For a closed warehouse the document looks as if it did not exist: nothing is loaded and its
    // number is missing from the list. Saving into it is refused openly.
    EXPECT_FALSE(servis().oku(n2).has_value());
    EXPECT_FALSE(servis().numaralar().contains(n2));
    StokBelgesi b3 = belge({satir(1, "X", 1)});
    b3.depoKod = QStringLiteral("D2");
    EXPECT_THROW(servis().kaydet(b3, true), StokRed);
}

TEST_F(StokBelgesiTest, EntegreGunuHerIkiYoneTamGun)
{
    // Today is passed in as an argument, so the result does not depend on the day the test runs.
    const QDate bugun(2026, 12, 18);
    struct Durum {
        QDate tarih;
        int gun;
        bool gecti;
    };
    // The distance counts in whole days in either direction and reaching the limit is enough: the
    // 15th and the 21st are both 3 days from the 18th and are over, the 16th is 2 away and is not.
    // A limit of 0 switches the check off, even for a date almost two years back.
    for (const Durum& d : {Durum{QDate(2026, 12, 15), 3, true}, Durum{QDate(2026, 12, 16), 3, false},
                           Durum{QDate(2026, 12, 21), 3, true}, Durum{QDate(2025, 1, 1), 0, false},
                           Durum{QDate(2026, 12, 18), 1, false}})
        EXPECT_EQ(StokBelgesiService::entegreGecti(d.tarih, d.gun, bugun), d.gecti) << d.tarih.toString().toStdString();
}

TEST_F(StokBelgesiTest, AileTablosuOnIkiUyeKodlarHarfBuyuklugundenBagimsiz)
{
    EXPECT_EQ(stokBelgeTurleri().size(), 12);
    // Addresses are compared, so the lookup must hand out the one shared entry and not a copy. An
    // unknown or null code gives a null pointer.
    EXPECT_EQ(stokBelgeTuruKod(QStringLiteral("mg")), &malGirisTuru());
    EXPECT_EQ(stokBelgeTuruSinif(QStringLiteral("tfrmmalgiris")), &malGirisTuru());
    EXPECT_EQ(stokBelgeTuruKod(QString()), nullptr);
    QSet<int> formlar;
    for (const StokBelgeTuru* t : stokBelgeTurleri())
        formlar.insert(t->formNo);
    // A set drops duplicates, so two kinds sharing a form number would leave 11. The number has to
    // be unique because saved documents are told apart by it.
    EXPECT_EQ(formlar.size(), 12);
}

} // namespace
