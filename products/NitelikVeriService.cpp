/*
 * Reads, checks and replaces the allowed values of one attribute of a kind, and keeps the shared
 * colour list. A MemTable carries the rows between grid and database: degerTablosu sets its
 * fields, oku fills it, karakterDuzenle corrects the codes, and kaydet checks and writes them.
 * kaydet repeats the two checks that callers can also run beforehand, so a bad grid ends in an
 * Error with the stored rows untouched. Reads go through DbBaglanti, writes through DbWrite inside
 * writeTransaction. The object holds nothing but the TDm reference, so an instance made for a
 * single call is enough.
 */
#include "products/NitelikVeriService.h"

#include "core/NitelikSirasi.h"
#include "core/Dm.h"
#include "platform/MemTable.h"
#include "products/NitelikOrtak.h"

#include <QLocale>
#include <QSet>

namespace talvo {

using namespace nitelik;

namespace {

const QString kVeriKod = QStringLiteral("VeriKod");

// One replacement pair. turkceKarakterVar and turkceKarakterDuzelt both walk the table below, so a
// letter added there is refused and corrected alike. It lists capitals alone: lower-case letters
// pass both methods unchanged until buyukHarf has raised them.
struct Harf {
    QChar turkce, duz;
};
// İ -> I, Ü -> U, Ç -> C, Ş -> S, Ğ -> G, Ö -> O
const Harf kHarfler[] = {{QChar(0x0130), u'I'}, {QChar(0x00DC), u'U'}, {QChar(0x00C7), u'C'},
                         {QChar(0x015E), u'S'}, {QChar(0x011E), u'G'}, {QChar(0x00D6), u'O'}};

} // namespace

void NitelikVeriService::degerTablosu(MemTable& mt)
{
    alanlariKur(mt, {{kVeriKod, QMetaType::QString},
                     {QStringLiteral("Unvan"), QMetaType::QString},
                     {QStringLiteral("Numara"), QMetaType::Int}});
}

void NitelikVeriService::oku(const QString& cinskod, const QString& nitelikkod, MemTable& mt)
{
    degerTablosu(mt);
    // The columns stand in the same order as the fields that degerTablosu sets up.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "select v.verikod, v.unvan, v.numara from sss_kr_cinsnitelikveri v where v.cinskod = :cins and v.nitelikkod = :nitelik "
        "order by ") + degerSirasi());
    q.bind(QStringLiteral("cins"), cinskod).bind(QStringLiteral("nitelik"), nitelikkod).exec();
    satirlariEkle(mt, q);
}

// Rows are added behind those already in mt, whose fields must be set up first, for instance by
// degerTablosu. Numbering starts at 1 whatever mt holds, and the colour code doubles as Unvan.
void NitelikVeriService::standartRenkleriEkle(MemTable& mt)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select verikod from sss_kr_renkler order by verikod"));
    q.exec();
    int numara = 0;
    mt.beginUpdate();
    while (q.next()) {
        const QString renk = q.value(0).toString();
        mt.appendRow(QVariantMap{{kVeriKod, renk}, {QStringLiteral("Unvan"), renk}, {QStringLiteral("Numara"), ++numara}});
    }
    mt.endUpdate();
}

bool NitelikVeriService::turkceKarakterVar(const QString& kod)
{
    for (const Harf& h : kHarfler)
        if (kod.contains(h.turkce))
            return true;
    return false;
}

QString NitelikVeriService::turkceKarakterDuzelt(const QString& kod)
{
    QString s = kod;
    for (const Harf& h : kHarfler)
        s.replace(h.turkce, h.duz);
    return s;
}

// The locale is fixed, so the result does not depend on the machine's settings: "kirmizi" gives
// "KİRMİZİ", which turkceKarakterDuzelt then turns into "KIRMIZI".
QString NitelikVeriService::buyukHarf(const QString& kod)
{
    return QLocale(QLocale::Turkish, QLocale::Turkey).toUpper(kod);
}

// If the sorted rows are "KIRMIZI" and "KİRMİZİ", the second corrects to the same code and
// kaldir(1) is asked. True removes the row; false leaves "KİRMİZİ" standing, and kaydet will
// refuse the table until it is changed.
void NitelikVeriService::karakterDuzenle(MemTable& mt, const std::function<bool(int row)>& kaldir)
{
    mt.sort(kVeriKod);
    QString onceki;
    bool ilk = true;
    for (int r = 0; r < mt.rowCount();) {
        const QString duzelmis = turkceKarakterDuzelt(mt.value(r, kVeriKod).toString());
        // ilk keeps a first row with an empty code from matching the still empty onceki.
        const bool ayni = !ilk && duzelmis == onceki;
        ilk = false;
        onceki = duzelmis;
        if (ayni && kaldir(r)) {
            mt.removeRow(r);   // the next row moved up into r
            continue;
        }
        if (!ayni)
            mt.setValue(r, kVeriKod, duzelmis);
        ++r;
    }
}

int NitelikVeriService::turkceKarakterliSatir(const MemTable& mt)
{
    for (int r = 0; r < mt.rowCount(); ++r)
        if (turkceKarakterVar(mt.value(r, kVeriKod).toString()))
            return r;
    return -1;
}

QString NitelikVeriService::tekrarKontrol(const MemTable& mt)
{
    QSet<QString> goruldu;
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString kod = metin(mt, r, kVeriKod);
        // Blank rows do not count as repeats of each other; kaydet leaves them out as well.
        if (kod.isEmpty())
            continue;
        if (goruldu.contains(kod))
            return QStringLiteral("\"%1\" değeri listede birden fazla! Kayıt yapılmadı.").arg(kod);
        goruldu.insert(kod);
    }
    return {};
}

void NitelikVeriService::kaydet(const QString& cinskod, const QString& nitelikkod, const MemTable& mt)
{
    // Row 0 is a valid hit, hence >= 0; -1 means no row was found.
    if (turkceKarakterliSatir(mt) >= 0)
        throw Error(QStringLiteral("Türkçe Karakter Kullanılamaz!"));
    const QString hata = tekrarKontrol(mt);
    if (!hata.isEmpty())
        throw Error(hata);
    // The delete and the inserts share one transaction, so a failing insert also brings the old
    // rows back. A table without codes leaves the attribute with no values.
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(
            QStringLiteral("delete from sss_kr_cinsnitelikveri where cinskod = :cins and nitelikkod = :nitelik"),
            {{QStringLiteral("cins"), cinskod}, {QStringLiteral("nitelik"), nitelikkod}});
        for (int r = 0; r < mt.rowCount(); ++r) {
            const QString kod = metin(mt, r, kVeriKod);
            if (kod.isEmpty())
                continue;
            // :kod is used twice: unvan is stored equal to the code, and the table's own Unvan
            // text is not written.
            m_dm.DbWrite.exec(QStringLiteral("insert into sss_kr_cinsnitelikveri (cinskod, nitelikkod, verikod, unvan, "
                                             "numara) values (:cins, :nitelik, :kod, :kod, :numara)"),
                              {{QStringLiteral("cins"), cinskod},
                               {QStringLiteral("nitelik"), nitelikkod},
                               {QStringLiteral("kod"), kod},
                               {QStringLiteral("numara"), tamSayi(mt, r, QStringLiteral("Numara"))}});
        }
    });
}

// coalesce lets a stored null unvan compare as an empty text. Without it such a row would match no
// argument, since null equals nothing in SQL.
void NitelikVeriService::sil(const QString& cinskod, const QString& nitelikkod, const QString& verikod,
                             const QString& unvan)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_cinsnitelikveri where cinskod = :cins and "
                                         "nitelikkod = :nitelik and verikod = :kod and "
                                         "coalesce(unvan, '') = :unvan"),
                          {{QStringLiteral("cins"), cinskod},
                           {QStringLiteral("nitelik"), nitelikkod},
                           {QStringLiteral("kod"), verikod},
                           {QStringLiteral("unvan"), unvan}});
    });
}

void NitelikVeriService::renkleriOku(MemTable& mt)
{
    alanlariKur(mt, {{QStringLiteral("KOD"), QMetaType::QString}});
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select verikod from sss_kr_renkler order by verikod"));
    q.exec();
    satirlariEkle(mt, q);
}

// The whole list is replaced, so mt must hold the full set of colours: one that is absent from it
// is gone afterwards.
void NitelikVeriService::renkleriKaydet(const MemTable& mt)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_renkler"));
        for (int r = 0; r < mt.rowCount(); ++r) {
            const QString kod = metin(mt, r, QStringLiteral("KOD"));
            if (!kod.isEmpty())
                m_dm.DbWrite.exec(QStringLiteral("insert into sss_kr_renkler (verikod) values (:kod)"),
                                  {{QStringLiteral("kod"), kod}});
        }
    });
}

void NitelikVeriService::renkSil(const QString& kod)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("delete from sss_kr_renkler where verikod = :kod"),
                          {{QStringLiteral("kod"), kod}});
    });
}

} // namespace talvo
