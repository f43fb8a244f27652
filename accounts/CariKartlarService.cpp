/*
 * Turns a card filter into SQL conditions on v_carihesaplar, loads the matching cards into memory
 * tables, writes them to a workbook and stores edited contact cells back in om_kr_mskart. kosul
 * and siralama feed both secim and etiketler, so list and labels follow the same conditions and
 * order. kosul binds the dates as parsed, so hata has to return empty for a filter before it is
 * used. An edit runs from onizlemeDoldur, which copies the selection, through ilkDegerler, which
 * takes the snapshot before anything is changed, to geriYaz, which compares the two and updates
 * the snapshot afterwards.
 */
#include "accounts/CariKartlarService.h"

#include "accounts/OzelCariService.h"
#include "core/Dm.h"
#include "platform/Errors.h"
#include "platform/MemTable.h"
#include "platform/report/XlsxKitap.h"
#include "shell/RaporKitabi.h"

#include <QFile>

namespace talvo {

namespace {

// The selection's fields and the view's columns they come from.
struct Alan {
    const char* ad;
    const char* kolon;
};
// The order matters: position c is the query column in secim, the field position in alanlar and
// the sheet column in excelYaz. The seventeen entries stand behind the constants 17 and 18 there,
// so a new entry also needs a heading and new bounds. The names are paired because they can
// differ, as with Cep and cepno.
const Alan kAlanlar[] = {{"KartNo", "kartno"},   {"Unvan", "unvan"},       {"MsTip", "mstip"},
                         {"iL", "il"},           {"Adres", "adres"},       {"TelNo", "telno"},
                         {"Cep", "cepno"},       {"VergiNo", "vergino"},   {"VergiDaire", "vergidaire"},
                         {"Semt", "semt"},       {"Ulke", "ulke"},         {"Yetkili", "yetkili"},
                         {"Facebook", "facebook"}, {"Instagram", "instagram"}, {"Twitter", "twitter"},
                         {"MusteriTemsilcisi", "musteritemsilcisi"}, {"SatisTemsilcisi", "satistemsilcisi"}};

// KartNo and Unvan must stay the first two: cariIletisimAlanlari cuts them off and treats the rest
// as editable contact fields.
const QStringList kOnizleme{QStringLiteral("KartNo"), QStringLiteral("Unvan"),      QStringLiteral("Adres"),
                            QStringLiteral("TelNo"),  QStringLiteral("VergiNo"),    QStringLiteral("VergiDaire"),
                            QStringLiteral("Semt"),   QStringLiteral("Yetkili"),    QStringLiteral("Cep"),
                            QStringLiteral("Facebook"), QStringLiteral("Instagram"), QStringLiteral("Twitter")};

QStringList kolonlar()
{
    QStringList l;
    for (const Alan& a : kAlanlar)
        l << QStringLiteral("vc.") + QString::fromLatin1(a.kolon);
    return l;
}

// Values come in the order of cariIletisimAlanlari, so position c means the same field in the
// snapshot and in the edited row. satir is a table row, not a visible row.
QStringList degerler(const MemTable& mt, int satir)
{
    QStringList l;
    for (const QString& a : cariIletisimAlanlari())
        l << mt.value(satir, a).toString();
    return l;
}

} // namespace

const QStringList& cariIletisimAlanlari()
{
    static const QStringList l = kOnizleme.mid(2);
    return l;
}

// The order is tied to the kolon array in siralama, which is indexed by the position found here.
const QStringList& CariKartlarService::siralamalar()
{
    static const QStringList l{QStringLiteral("CARINO"), QStringLiteral("UNVAN"), QStringLiteral("KARTTIP"),
                               QStringLiteral("IL")};
    return l;
}

QString CariKartlarService::hata(const CariKartlarFiltre& f)
{
    // While the filter is not ticked the date texts are not looked at, so leftovers in them raise
    // no message. The first date that cannot be read is the one reported.
    if (f.tarihVar)
        for (const QString& t : {f.tarih1, f.tarih2})
            if (!OzelCariService::tarihOku(t).isValid())
                return QStringLiteral("Geçersiz tarih: \"%1\". Tarihi gg.aa.yyyy biçiminde giriniz.").arg(t.trimmed());
    return {};
}

SqlKosul CariKartlarService::kosul(const CariKartlarFiltre& f) const
{
    // Each condition starts with " and ", so the result can be appended to a query ending in
    // "where 1 = 1", and a filter with nothing ticked may add nothing at all. The parameters are
    // merged into one map, where an equal name would replace the earlier value.
    SqlKosul s;
    const auto liste = [&s](bool var, const char* kolon, const QString& metin, const char* onek) {
        if (!var)
            return;
        if (metin.isEmpty()) {   // a ticked filter without a text matches no card
            s.sql += QStringLiteral(" and (1 = 0)");
            return;
        }
        const SqlKosul k = CariEkstreFiltreService::listeKosulu(QString::fromLatin1(kolon), metin, QString::fromLatin1(onek));
        s.sql += k.sql;
        s.params.insert(k.params);
    };
    liste(f.cariNoVar, "vc.kartno", f.cariNo, "kart");
    liste(f.kartTipVar, "vc.mstip", f.kartTip, "tip");
    liste(f.ilVar, "vc.il", f.il, "il");
    liste(f.mtVar, "vc.musteritemsilcisi", f.mt, "mt");
    liste(f.ulkeVar, "vc.ulke", f.ulke, "ulke");
    // Both bounds belong to the range, and a start later than the end matches no card.
    if (f.tarihVar) {
        // a deleted movement is no movement
        s.sql += QStringLiteral(" and exists (select 1 from om_hr_carihareket h where h.carino = vc.kartno "
                                "and h.silindi = 0 and h.tarih between :tarih1 and :tarih2)");
        s.params.insert(QStringLiteral("tarih1"), OzelCariService::tarihOku(f.tarih1));
        s.params.insert(QStringLiteral("tarih2"), OzelCariService::tarihOku(f.tarih2));
    }
    // The rights text is itself an SQL condition. The brackets keep an "or" inside it from
    // loosening the filters in front: "and (a or b)" instead of "and a or b".
    if (const QString yetki = m_dm.CariYetkim.trimmed(); !yetki.isEmpty())
        s.sql += QStringLiteral(" and (") + yetki + u')';   // on kartno, the view's only
    return s;
}

QString CariKartlarService::siralama(const CariKartlarFiltre& f)
{
    // a typed text that is none of the four gives no order
    static const char* const kolon[] = {"vc.kartno", "vc.unvan", "vc.mstip", "vc.il"};
    // "KARTTIP" is found at position 2 and gives " order by vc.mstip".
    const qsizetype i = siralamalar().indexOf(f.siralama);
    return i < 0 ? QString() : QStringLiteral(" order by ") + QString::fromLatin1(kolon[i]);
}

QStringList CariKartlarService::kartTipleri() const
{
    QStringList l;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select mstip from om_pr_mstip order by kebir, mstip"));
    q.exec();
    while (q.next())
        l << q.value(0).toString();
    return l;
}

QStringList CariKartlarService::iller() const
{
    QStringList l;
    // Cards with a null province add one entry to the distinct list, which arrives here as an
    // empty string.
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select distinct il from v_carihesaplar order by il"));
    q.exec();
    while (q.next())
        l << q.value(0).toString();
    return l;
}

QStringList CariKartlarService::ulkeler() const
{
    QStringList l;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("select distinct ulke from v_carihesaplar order by ulke"));
    q.exec();
    while (q.next())
        l << q.value(0).toString();
    return l;
}

void CariKartlarService::alanlar(MemTable& mt)
{
    // A table that already has fields is left as it is, so the screen may set up its fields early
    // and secim can call this again before filling the rows.
    if (mt.fieldCount() > 0)
        return;
    for (const Alan& a : kAlanlar)
        mt.addField(QString::fromLatin1(a.ad));
    mt.addField(QStringLiteral("SonIslemTarihi"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
}

void CariKartlarService::secim(const CariKartlarFiltre& f, MemTable& mt) const
{
    // The last date is picked by the highest id, not by the latest date: if row 10 is dated 5
    // March and row 11 is dated 1 March, the card shows 1 March.
    const SqlKosul k = kosul(f);
    // the card's most recently stored live ledger row
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select ") + kolonlar().join(QStringLiteral(", ")) +
        QStringLiteral(", (select first 1 h.tarih from om_hr_carihareket h where h.carino = vc.kartno and h.silindi = 0 "
                       "order by h.id desc) from v_carihesaplar vc where 1 = 1") +
        k.sql + siralama(f));
    q.bindAll(k.params).exec();
    // Stands in for the last movement date of a card without a live movement: on any day of the
    // year, such a card shows 1 January of the current year by this computer's clock.
    const QDate yilBasi(QDate::currentDate().year(), 1, 1);
    QList<QVariantList> satirlar;
    // The card columns take positions 0 to 16, so n is also the position of the date that follows
    // them in the select.
    const int n = int(std::size(kAlanlar));
    while (q.next()) {
        QVariantList s;
        for (int c = 0; c < n; ++c)
            s << q.value(c).toString();
        const QVariant son = q.value(n);
        s << (son.isNull() ? yilBasi : son.toDate());
        satirlar << s;
    }
    // The table is touched only after the last row has been fetched, so it keeps its former rows
    // if reading throws.
    alanlar(mt);
    mt.replaceRows(satirlar);
}

void CariKartlarService::etiketler(const CariKartlarFiltre& f, MemTable& mt) const
{
    const SqlKosul k = kosul(f);
    // The empty literal keeps a cep column in the result without carrying the card's mobile
    // number.
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select vc.kartno, vc.unvan, vc.mstip, vc.il, vc.adres, vc.telno, '' as cep, vc.vergino, "
                       "vc.vergidaire, vc.semt, vc.ulke, vc.yetkili, vc.facebook, vc.instagram, vc.twitter "
                       "from v_carihesaplar vc where 1 = 1") +
        k.sql + siralama(f));
    q.bindAll(k.params).exec();
    mt.clearAll();
    mt.loadFrom(q);
}

bool CariKartlarService::excelYaz(const MemTable& secim, const QString& yol, const Ilerleme& ilerleme)
{
    report::XlsxKitap k;
    kitapCercevesi(k, QStringLiteral("CARİ LİSTESİ"), 3, 18, 18, 10);
    k.yaziBoyu(0, 0, 0, 18, 10);
    k.kalin(2, 0, 2, 18);
    // Runs parallel to kAlanlar, with the last movement date added as the eighteenth heading.
    static const char* const basliklar[] = {"KARTNO", "UNVAN", "MSTİP", "İL", "ADRES", "TELNO", "CEP", "VERGİNO",
                                            "VERGİDAİRE", "SEMT", "ULKE", "YETKİLİ", "FACEBOOK", "INSTAGRAM",
                                            "TWITTER", "MUSTERITEMSILCISI", "SATISTEMSILCISI", "SONISLEMTARIHI"};
    for (int c = 0; c < 18; ++c)
        k.metin(2, c, QString::fromUtf8(basliklar[c]));
    // Goes by the visible rows, so cards hidden in the table stay out of the workbook and the rest
    // keep the order shown.
    const int n = secim.visibleCount();
    for (int r = 0; r < n; ++r) {
        // Asked before a row is written; a false leaves before kaydet, so no file is made.
        if (ilerleme && !ilerleme(r, n))
            return false;
        const int i = secim.visibleRow(r);
        // Row 2 holds the headings, so the first card goes to row 3.
        const int satir = 3 + r;
        for (int c = 0; c < 17; ++c)
            k.metin(satir, c, secim.value(i, QString::fromLatin1(kAlanlar[c].ad)).toString());
        k.tarih(satir, 17, secim.value(i, QStringLiteral("SonIslemTarihi")).toDate());
        k.yaziBoyu(satir, 0, satir, 17, 8);
    }
    // Reports the full count; the answer is not looked at, so a cancel at this point no longer
    // stops the save. With no visible card the call is (0, 0) and a workbook with headings alone
    // is saved.
    if (ilerleme)
        ilerleme(n, n);
    k.kaydet(yol);
    return true;
}

void CariKartlarService::onizlemeAlanlari(MemTable& mt)
{
    // The fields are rebuilt in the order of kOnizleme, because onizlemeDoldur appends its values
    // by position.
    mt.clearAll();
    for (const QString& a : kOnizleme)
        mt.addField(a);
}

void CariKartlarService::onizlemeDoldur(const MemTable& secim, MemTable& mt)
{
    onizlemeAlanlari(mt);
    mt.beginUpdate();
    // Cards hidden in the selection are not copied, so they cannot be edited or written back from
    // here.
    for (int r = 0; r < secim.visibleCount(); ++r) {
        const int i = secim.visibleRow(r);
        QVariantList s;
        for (const QString& a : kOnizleme)
            s << secim.value(i, a).toString();
        mt.appendRow(s);
    }
    mt.endUpdate();
}

QHash<QString, QStringList> CariKartlarService::ilkDegerler(const MemTable& mt)
{
    QHash<QString, QStringList> h;
    // Keyed by the full KartNo with its leading letter, the same key geriYaz looks up. If a number
    // came twice, the later row would replace the earlier one.
    for (int r = 0; r < mt.rowCount(); ++r)
        h.insert(mt.value(r, QStringLiteral("KartNo")).toString(), degerler(mt, r));
    return h;
}

int CariKartlarService::geriYaz(const MemTable& mt, QHash<QString, QStringList>& ilk)
{
    // One card to update: hesap is the number as shown, kebir and kartNo are the key of
    // om_kr_mskart, and degisen holds positions in cariIletisimAlanlari.
    struct Yazilacak {
        QString hesap, kebir, kartNo;
        QStringList yeni;
        QList<int> degisen;
    };
    QList<Yazilacak> liste;
    const QStringList& alanlar = cariIletisimAlanlari();
    for (int r = 0; r < mt.rowCount(); ++r) {
        const QString hesap = mt.value(r, QStringLiteral("KartNo")).toString();
        // The first letter selects the account group and the rest is the stored number: "M1001"
        // becomes kebir 120 and kartno 1001, "S1001" becomes kebir 320. A number with another
        // first letter is passed over and not counted.
        const QString kebir = hesap.startsWith(u'M') ? QStringLiteral("120")
                              : hesap.startsWith(u'S') ? QStringLiteral("320")
                                                       : QString();
        if (kebir.isEmpty())
            continue;
        Yazilacak y{hesap, kebir, hesap.mid(1), degerler(mt, r), {}};
        // A card missing from ilk gives an empty list, and then all ten columns count as changed.
        const QStringList eski = ilk.value(hesap);
        for (int c = 0; c < alanlar.size(); ++c)
            if (c >= eski.size() || eski[c] != y.yeni[c])
                y.degisen << c;
        if (!y.degisen.isEmpty())
            liste << y;
    }
    if (liste.isEmpty())
        return 0;
    // the rights are checked before anything is written
    const QString yetki = m_dm.CariYetkim.trimmed();
    if (!yetki.isEmpty())
        for (const Yazilacak& y : liste) {
            // The rights text is a condition on a column called kartno, so a one-row table with
            // that column is built from the card number and the condition is run on it. A count of
            // 1 allows the card, 0 refuses it.
            const QVariant var = m_dm.DbBaglanti.scalar(
                QStringLiteral("select count(*) from (select cast(:k as varchar(30)) as kartno from rdb$database) "
                               "where (") + yetki + u')',
                {{QStringLiteral("k"), y.hesap}});
            if (var.toInt() == 0)
                throw Error(QStringLiteral("%1 kartını değiştirmeye yetkiniz bulunmamaktadır.").arg(y.hesap));
        }
    // Statement and parameters are built anew inside the block, and ilk is not touched here, so a
    // repeated run issues the same updates.
    m_dm.writeTransaction([&] {
        for (const Yazilacak& y : liste) {
            QStringList set;
            QVariantMap p{{QStringLiteral("kebir"), y.kebir}, {QStringLiteral("kartno"), y.kartNo}};
            for (int c : y.degisen) {
                set << QStringLiteral("%1 = :d%2").arg(alanlar[c].toLower()).arg(c);
                p.insert(QStringLiteral("d%1").arg(c), y.yeni[c]);
                if (alanlar[c] == QLatin1String("Cep"))   // the ledger's mobile number follows the card's
                    set << QStringLiteral("cepno = :d%1").arg(c);
            }
            m_dm.DbWrite.exec(QStringLiteral("update om_kr_mskart set ") + set.join(QStringLiteral(", ")) +
                                  QStringLiteral(" where kebir = :kebir and kartno = :kartno"),
                              p);
        }
    });
    // Done only after the transaction has returned: if it throws, ilk keeps the old values and the
    // next attempt finds the same differences again.
    for (const Yazilacak& y : liste)
        ilk.insert(y.hesap, y.yeni);
    return int(liste.size());
}

} // namespace talvo
