/*
 * Computes, checks, stores and reads cutting documents, each a header in tek_hr_baskesim with its
 * lines in tek_hr_detkesim under the same hareketno. The static functions work on values alone:
 * satirHesapla fills a line, and agirliklar and sure derive header figures from the lines and
 * times. Saving runs the checks, derives the header figures and then writes header and lines in
 * one transaction on DbWrite, while reading goes through DbBaglanti. Line totals are not
 * recomputed on saving, so satirHesapla has to run after each edit of a line.
 */
#include "production/KesimService.h"

#include "core/BelgeGezinti.h"
#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/KolonHaritasi.h"
#include "core/Sorgu.h"
#include "platform/Database.h"
#include "platform/MemTable.h"

namespace talvo {

namespace {

// Shared by the read in oku and the Insert in kaydet. The Insert pairs these columns with its
// placeholders by position, so a column added or moved here needs the same change in the Values
// list there.
const QString kBaslikKolonlari = QStringLiteral(
    "hareketno, tarih, saat, modelkod, kumaskod, bassaat, bitsaat, toplamsure, pastsorumlusu, pastyardimcisi, "
    "pastalboyu, pastalboyuob, aciklama, pastgramaji, kumaseni, kumaseniob, malgramaji, tahminibiye, garni, "
    "garnihareketno, durum");

using S = KesimSatiri;
// The columns a cutting line is saved in and read back from by the same rows.
constexpr Kolon<S> kSatirKolonlari[] = {
    {"sirano", &S::siraNo},         {"kumasci", &S::kumasci},           {"renk", &S::renk},
    {"kat", &S::kat},               {"isadedi", &S::isAdedi},           {"toplamadet", &S::toplamAdet},
    {"tekgramaj", &S::tekGramaj},   {"toplamgramaj", &S::toplamGramaj}, {"biyelik", &S::biyelik},
    {"toplamkesilenkumas", &S::toplamKesilenKumas},
};

// The keys are the placeholder names of the Insert and Update in kaydet, not column names. The
// garni number comes in separately because the document holds it as typed text, which kaydet has
// already converted.
QVariantMap baslikDegerleri(const KesimBelgesi& b, qint64 garniNo)
{
    return {{QStringLiteral("no"), b.hareketNo},
            {QStringLiteral("tarih"), b.tarih},
            {QStringLiteral("saat"), b.saat},
            {QStringLiteral("model"), b.modelKod},
            {QStringLiteral("kumas"), b.kumasKod},
            {QStringLiteral("bas"), b.basSaat},
            {QStringLiteral("bit"), b.bitSaat},
            {QStringLiteral("sure"), b.toplamSure},
            {QStringLiteral("sorumlu"), b.pastSorumlusu},
            {QStringLiteral("yardimci"), b.pastYardimcisi},
            {QStringLiteral("boy"), b.pastalBoyu},
            {QStringLiteral("boyob"), b.pastalBoyuOb},
            {QStringLiteral("aciklama"), b.aciklama},
            {QStringLiteral("pgr"), b.pastGramaji},
            {QStringLiteral("en"), b.kumasEni},
            {QStringLiteral("enob"), b.kumasEniOb},
            {QStringLiteral("mgr"), b.malGramaji},
            {QStringLiteral("biye"), b.tahminiBiye},
            {QStringLiteral("garni"), b.garni ? 1 : 0},
            {QStringLiteral("garnino"), garniNo},
            {QStringLiteral("durum"), b.durum}};
}

} // namespace

// The steps build on each other, so their order matters. With kat 10, isAdedi 4, toplamGramaj 2
// and tahminiBiye 0.05, toplamAdet is 40, tekGramaj 0.5, biyelik 0.05 * 40 = 2 and
// toplamKesilenKumas 0.5 * 40 + 2 = 22.
void KesimService::satirHesapla(KesimSatiri& s, double tahminiBiye, bool katVeyaAdetDegisti)
{
    s.toplamAdet = s.kat * s.isAdedi;
    s.tekGramaj = s.isAdedi == 0 ? 0 : s.toplamGramaj / s.isAdedi;
    // In other cases biyelik keeps the value it has, so an amount entered by hand survives an edit
    // of the weight alone.
    if (katVeyaAdetDegisti && tahminiBiye > 0)
        s.biyelik = tahminiBiye * s.toplamAdet;
    // When pieces or weight are 0, the result is 0 even if biyelik is not: the allowance alone
    // does not count as cut fabric.
    s.toplamKesilenKumas = s.toplamAdet == 0 || s.tekGramaj == 0 ? 0 : s.tekGramaj * s.toplamAdet + s.biyelik;
}

// Divides the sums instead of averaging the lines, so large lines weigh more. Lines with fabric 22
// and 8, pieces 40 and 20, and plies 10 and 5 give malGramaji 30 / 60 = 0.5 and pastGramaji 30 /
// 15 = 2. An empty list gives 0 for both.
KesimAgirliklari KesimService::agirliklar(const QList<KesimSatiri>& satirlar)
{
    double tkk = 0, adet = 0, kat = 0;
    for (const KesimSatiri& s : satirlar) {
        tkk += s.toplamKesilenKumas;
        adet += s.toplamAdet;
        kat += s.kat;
    }
    KesimAgirliklari a;
    a.malGramaji = adet == 0 ? 0 : tkk / adet;
    a.pastGramaji = kat == 0 ? 0 : tkk / kat;
    return a;
}

// Returns an empty string if either time is missing.
QString KesimService::sure(const QTime& bas, const QTime& bit)
{
    if (!bas.isValid() || !bit.isValid())
        return QString();
    int sn = bas.secsTo(bit);
    // A negative difference means the work ran past midnight, so one day is added: 22:30 to 01:15
    // is -76500 seconds, plus 86400 makes 9900, which is 2 hours 45 minutes. Equal times give
    // zero, so a span of exactly 24 hours can't be expressed.
    if (sn < 0)
        sn += 24 * 3600;
    return QTime(0, 0).addSecs(sn).toString(bicim::kSaat);
}

QString KesimService::olcuBirimi(int ob)
{
    switch (ob) {
    case 0: return QStringLiteral("cm");
    case 1: return QStringLiteral("mt");
    case 2: return QStringLiteral("kg");
    default: return QString();
    }
}

QStringList KesimService::renkler()
{
    QStringList out;
    // Several kinds can hold the same value with different numbers. Grouping returns it once,
    // placed by its smallest numara; values without a number come last, and ties are ordered by
    // code.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select v.verikod From sss_kr_cinsnitelikveri v Join sss_kr_cinsnitelik n On "
                       "n.cinskod=v.cinskod and n.nitelikkod=v.nitelikkod Where n.nitelikno=1 Group By v.verikod "
                       "Order By min(v.numara) nulls last, v.verikod"));
    q.exec();
    while (q.next())
        out << q.value(0).toString();
    return out;
}

// Returns nullopt when the header does not exist; a header without lines still gives a document,
// with satirlar empty.
std::optional<KesimBelgesi> KesimService::oku(qint64 no)
{
    SqlQuery q = sorgula(m_dm.DbBaglanti,
                         QStringLiteral("Select %1 From tek_hr_baskesim Where hareketno=:no").arg(kBaslikKolonlari),
                         {{QStringLiteral("no"), no}});
    if (!q.next())
        return std::nullopt;
    KesimBelgesi b;
    b.hareketNo = no;
    b.tarih = q.value(QStringLiteral("tarih")).toDate();
    b.saat = q.value(QStringLiteral("saat")).toTime();
    // Of the text fields, only the two codes are trimmed; the others come back as stored,
    // including any padding.
    b.modelKod = q.str(QStringLiteral("modelkod")).trimmed();
    b.kumasKod = q.str(QStringLiteral("kumaskod")).trimmed();
    b.basSaat = q.value(QStringLiteral("bassaat")).toTime();
    b.bitSaat = q.value(QStringLiteral("bitsaat")).toTime();
    b.toplamSure = q.str(QStringLiteral("toplamsure"));
    b.pastSorumlusu = q.str(QStringLiteral("pastsorumlusu"));
    b.pastYardimcisi = q.str(QStringLiteral("pastyardimcisi"));
    b.pastalBoyu = q.value(QStringLiteral("pastalboyu")).toDouble();
    b.pastalBoyuOb = q.value(QStringLiteral("pastalboyuob")).toInt();
    b.aciklama = q.str(QStringLiteral("aciklama"));
    b.pastGramaji = q.value(QStringLiteral("pastgramaji")).toDouble();
    b.kumasEni = q.value(QStringLiteral("kumaseni")).toDouble();
    b.kumasEniOb = q.value(QStringLiteral("kumaseniob")).toInt();
    b.malGramaji = q.value(QStringLiteral("malgramaji")).toDouble();
    b.tahminiBiye = q.value(QStringLiteral("tahminibiye")).toDouble();
    b.garni = q.value(QStringLiteral("garni")).toInt() == 1;
    // A document that is not garni gets "0" whatever the column holds, in line with kaydet, which
    // stores 0 for it.
    b.garniHareketNo = b.garni ? QString::number(q.value(QStringLiteral("garnihareketno")).toLongLong())
                               : QStringLiteral("0");
    b.durum = q.value(QStringLiteral("durum")).toInt();
    SqlQuery d = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral("Select sirano, kumasci, renk, kat, isadedi, toplamadet, tekgramaj, toplamgramaj, biyelik, "
                       "toplamkesilenkumas From tek_hr_detkesim Where hareketno=:no Order By sirano"),
        {{QStringLiteral("no"), no}});
    b.satirlar = kayitlariOku<S>(std::move(d), kSatirKolonlari);
    return b;
}

QList<qint64> KesimService::numaralar()
{
    return belgeNumaralari(m_dm.DbBaglanti,
                           QStringLiteral("Select hareketno From tek_hr_baskesim Order By hareketno"));
}

QList<qint64> KesimService::garniBelgeleri(qint64 no)
{
    // The garni=1 condition matters for a call with 0: main documents are saved with
    // garnihareketno 0 and would otherwise all match.
    return belgeNumaralari(
        m_dm.DbBaglanti,
        QStringLiteral("Select hareketno From tek_hr_baskesim Where garnihareketno=:no and garni=1 Order By hareketno"),
        {{QStringLiteral("no"), no}});
}

// Stops at the first violation, so the order of the tests decides which message the user sees. The
// second argument names the control concerned, with "dbg" for the line checks. Text of blanks
// alone counts as empty.
void KesimService::kontrol(const KesimBelgesi& b)
{
    if (b.satirlar.isEmpty())
        throw UretimRed(QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz"), QStringLiteral("dbg"));
    if (b.modelKod.trimmed().isEmpty())
        throw UretimRed(QStringLiteral("ModelKod Alanı Boş Olamaz!"), QStringLiteral("EdtModelKod"));
    if (b.kumasKod.trimmed().isEmpty())
        throw UretimRed(QStringLiteral("Kul.Kumas Alanı Boş Olamaz!"), QStringLiteral("EdtKumas"));
    if (b.pastSorumlusu.trimmed().isEmpty())
        throw UretimRed(QStringLiteral("PastalSorumlusu Alanı Boş Olamaz!"), QStringLiteral("EdtPastalSorumlusu"));
    if (b.pastYardimcisi.trimmed().isEmpty())
        throw UretimRed(QStringLiteral("PastalYardimcisi Alanı Boş Olamaz!"), QStringLiteral("EdtPastalYardimcisi"));
    for (const KesimSatiri& s : b.satirlar) {
        if (s.renk.trimmed().isEmpty())
            throw UretimRed(QStringLiteral("Renk Girişi Zorunludur."), QStringLiteral("dbg"));
        // Zero is allowed here; the computations treat it as a case of its own instead of dividing
        // by it.
        if (s.kat < 0 || s.isAdedi < 0)
            throw UretimRed(QStringLiteral("Kat ve İş Adedi Negatif Olamaz!"), QStringLiteral("dbg"));
    }
}

// Only inserts, so kaydet must have removed old lines first, and it has to be called inside that
// transaction. The number comes from the parameter because a line holds no document number, and
// siraNo is stored as the line has it, without renumbering.
void KesimService::satirlariYaz(qint64 no, const QList<KesimSatiri>& satirlar)
{
    // One statement serves all lines and is bound afresh for each. Apart from :no, the
    // placeholders carry the column names listed in kSatirKolonlari, so a new line column has to
    // be added both here and there.
    SqlQuery ins = m_dm.DbWrite.query(QStringLiteral(
        "Insert Into tek_hr_detkesim (hareketno, sirano, kumasci, renk, kat, isadedi, toplamadet, tekgramaj, "
        "toplamgramaj, biyelik, toplamkesilenkumas) Values (:no, :sirano, :kumasci, :renk, :kat, :isadedi, "
        ":toplamadet, :tekgramaj, :toplamgramaj, :biyelik, :toplamkesilenkumas)"));
    for (const KesimSatiri& s : satirlar) {
        QVariantMap v{{QStringLiteral("no"), no}};
        kolonDegerleri<S>(s, kSatirKolonlari, v);
        ins.clearBinds();
        ins.bindAll(v).exec();
    }
}

// Writes the derived weights and duration back into b before the transaction starts, so they stay
// changed in the caller's document even if saving fails. The number is treated differently and
// reaches b only after success.
qint64 KesimService::kaydet(KesimBelgesi& b, bool yeni)
{
    kontrol(b);
    const KesimAgirliklari a = agirliklar(b.satirlar);
    b.malGramaji = a.malGramaji;
    b.pastGramaji = a.pastGramaji;
    b.toplamSure = sure(b.basSaat, b.bitSaat);
    qint64 no = b.hareketNo;
    m_dm.writeTransaction([&] {
        qint64 garniNo = 0;
        if (b.garni) {
            bool ok = false;
            // The typed text has to be a whole number once garni is set: "12a" or an empty field
            // raises the conversion error before anything is written. Without garni the text is
            // ignored and 0 is stored.
            garniNo = b.garniHareketNo.trimmed().toLongLong(&ok);
            if (!ok)
                throw ConvertError::notInteger(b.garniHareketNo.trimmed());
        }
        if (yeni) {
            // The counter is passed together with the number columns of both tables, since header
            // and lines share the number drawn here.
            no = UretimHatti(m_dm).bosNumaraAl(kSayac, {{"tek_hr_baskesim", "hareketno"}, {"tek_hr_detkesim", "hareketno"}});
            // The new number goes into a copy, so that b does not carry a number whose transaction
            // may still fail.
            KesimBelgesi yeniB = b;
            yeniB.hareketNo = no;
            satirlariYaz(no, b.satirlar);
            m_dm.DbWrite.exec(QStringLiteral("Insert Into tek_hr_baskesim (%1) Values (:no, :tarih, :saat, :model, "
                                             ":kumas, :bas, :bit, :sure, :sorumlu, :yardimci, :boy, :boyob, "
                                             ":aciklama, :pgr, :en, :enob, :mgr, :biye, :garni, :garnino, :durum)")
                                  .arg(kBaslikKolonlari),
                              baslikDegerleri(yeniB, garniNo));
        } else {
            // Lines are replaced as a whole instead of being compared one by one, which also
            // covers removed and reordered lines.
            m_dm.DbWrite.exec(QStringLiteral("Delete From tek_hr_detkesim Where hareketno=:no"),
                              {{QStringLiteral("no"), no}});
            satirlariYaz(no, b.satirlar);
            QVariantMap v = baslikDegerleri(b, garniNo);
            // The Update does not set saat, so the time stored when the document was created
            // stays. Its value is taken out because the statement has no placeholder for it.
            v.remove(QStringLiteral("saat"));
            const int n = m_dm.DbWrite.exec(
                QStringLiteral("Update tek_hr_baskesim Set tarih=:tarih, modelkod=:model, kumaskod=:kumas, "
                               "bassaat=:bas, bitsaat=:bit, toplamsure=:sure, pastsorumlusu=:sorumlu, "
                               "pastyardimcisi=:yardimci, pastalboyu=:boy, pastalboyuob=:boyob, aciklama=:aciklama, "
                               "pastgramaji=:pgr, kumaseni=:en, kumaseniob=:enob, malgramaji=:mgr, tahminibiye=:biye, "
                               "garni=:garni, garnihareketno=:garnino, durum=:durum Where hareketno=:no"),
                v);
            // No updated row means the header was deleted in the meantime, for example by another
            // user. By now the lines have been inserted again, so the exception has to leave the
            // transaction block; a normal return would keep lines without a header.
            if (n != 1)
                throw UretimRed(QStringLiteral("%1 Numaralı Kesim Belgesi Silinmiş!").arg(no));
        }
    });
    b.hareketNo = no;
    return no;
}

// Deleting a number that does not exist passes without an error. Garni documents that name this
// one as their main document are not touched and keep its number.
void KesimService::sil(qint64 no)
{
    m_dm.writeTransaction([&] {
        m_dm.DbWrite.exec(QStringLiteral("Delete From tek_hr_baskesim Where hareketno=:no"), {{QStringLiteral("no"), no}});
        m_dm.DbWrite.exec(QStringLiteral("Delete From tek_hr_detkesim Where hareketno=:no"), {{QStringLiteral("no"), no}});
    });
}

void KesimService::yazdirmaVerisi(qint64 no, MemTable& out)
{
    // The header values repeat on each line row, and a document without lines gives an empty
    // result. Because of b.*, a column added to the header table reaches the print data without a
    // change here, while line columns have to be listed. d.hareketno is left out since b.* already
    // supplies that name.
    SqlQuery q = sorgula(
        m_dm.DbBaglanti,
        QStringLiteral("Select b.*, d.sirano, d.kumasci, d.renk, d.kat, d.isadedi, d.toplamadet, d.tekgramaj, "
                       "d.toplamgramaj, d.biyelik, d.toplamkesilenkumas From tek_hr_baskesim b Join tek_hr_detkesim d "
                       "On d.hareketno=b.hareketno Where b.hareketno=:no Order By d.sirano"),
        {{QStringLiteral("no"), no}});
    out.loadFrom(q);
}

} // namespace talvo
