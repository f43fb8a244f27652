/*
 * Stores currency conversions between two accounts, each with a pre-accounting voucher of two
 * lines. kaydet checks the document with kontrol, then in one write transaction claims the stored
 * row of a change, takes the numbers, writes the row, removes the old voucher and has fisYaz write
 * the new one; sil claims the row and removes it with its voucher. The source account is the
 * credit side (alacak), the target the debit side (borc). Loading and listing read through
 * DbBaglanti, the transactions work on DbWrite. hesapla only computes figures for given rates.
 */
#include "finance/DovizCevirim.h"

#include "core/DegisiklikDenetimi.h"
#include "core/Dm.h"
#include "finance/OnMuhasebeFisi.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/MemTable.h"

#include <QHash>
#include <QUuid>
#include <cmath>

namespace talvo {

namespace {

const QString kTtm = QStringLiteral("MAHSUP");
const QString kOrigin = QStringLiteral("DOVIZCEVIRIM");

// Amounts are decided at two decimals.
bool ayniTutar(double a, double b)
{
    // Both amounts are rounded before they are compared, so 10.001 and 10.004 are equal (1000 and
    // 1000), but 10.004 and 10.006 are not (1000 and 1001), though they lie closer together.
    return std::llround(a * 100.0) == std::llround(b * 100.0);
}

// Codes are compared and stored in this form, so " usd " and "USD" are the same currency.
QString pbKodu(const QString& pb)
{
    return pb.trimmed().toUpper();
}

// The claim of a change or a delete, and the voucher the stored document names.
QString sahiplen(TDm& dm, qint64 hareketNo, qint64 degisiklikNo)
{
    // The claim comes first, so the voucher number below is read from a row already claimed under
    // this change count. Both steps use DbWrite and belong inside the caller's transaction.
    belgeyiSahiplen(dm.DbWrite,
                    {QStringLiteral("om_hr_dovizcevirim"), QStringLiteral("hareketno=:hareketno"),
                     {{QStringLiteral("hareketno"), hareketNo}}, QString()},
                    degisiklikNo);
    return dm.DbWrite
        .scalar(QStringLiteral("Select link_onmhsfisno From om_hr_dovizcevirim Where hareketno=:hareketno"),
                {{QStringLiteral("hareketno"), hareketNo}})
        .toString()
        .trimmed();
}

} // namespace

// `rs` and `rt` are the rates of the source and the target currency. 100 at rates 30 and 40 gives
// a parity of 0.75, a target amount of 75 and a TL value of 100 * 0.75 * 40 = 3000. The parity is
// rounded to five decimals first and this carries on: 300 at 30 and 90 gives 300 * 0.33333 =
// 99.999, not 100.
DovizCevirimHesabi DovizCevirimService::hesapla(double tutar, const QString& hedefPb, double rs, double rt)
{
    DovizCevirimHesabi h;
    // A target rate of 0 gives parity 0 instead of a division by zero, and the amounts then follow
    // as 0.
    h.parite = rt == 0 ? 0 : TDm::Round5(rs / rt);
    h.hedefTutar = h.parite == 0 ? 0 : tutar * h.parite;
    if (pbKodu(hedefPb) == QLatin1String("TL"))
        h.yasalTutar = fmt::formatFloat(QStringLiteral("###,##0.00"), h.hedefTutar) + QStringLiteral(" TL");
    else
        h.yasalTutar = fmt::formatFloat(QStringLiteral("###,###.00"), tutar * h.parite * rt) + QStringLiteral(" TL");
    return h;
}

// Gives nullopt when no row has this number. The trimming and pbKodu bring accounts and currencies
// into the form kaydet stores.
std::optional<DovizCevirimBelgesi> DovizCevirimService::oku(qint64 hareketNo)
{
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("Select * From om_hr_dovizcevirim Where hareketno=:hareketno"));
    q.bind(QStringLiteral("hareketno"), hareketNo).exec();
    if (!q.next())
        return std::nullopt;
    DovizCevirimBelgesi b;
    b.hareketNo = hareketNo;
    b.id = q.str(QStringLiteral("id"));
    b.kaynakHesap = q.str(QStringLiteral("alacakhesapno")).trimmed();
    b.hedefHesap = q.str(QStringLiteral("borchesapno")).trimmed();
    b.tarih = q.value(QStringLiteral("tarih")).toDate();
    b.dTarih = q.value(QStringLiteral("dtarih")).toDate();
    b.dSaat = q.value(QStringLiteral("dsaat")).toTime();
    b.tutar = q.value(QStringLiteral("tutar")).toDouble();
    b.hedefTutar = q.value(QStringLiteral("hedeftutar")).toDouble();
    b.kaynakPb = pbKodu(q.str(QStringLiteral("alacakparabirimi")));
    b.hedefPb = pbKodu(q.str(QStringLiteral("borcparabirimi")));
    b.drm = q.str(QStringLiteral("drm")).trimmed();
    b.aciklama = q.str(QStringLiteral("aciklama"));
    b.linkOnMhsFisNo = q.str(QStringLiteral("link_onmhsfisno")).trimmed();
    b.degisiklikNo = q.value(QStringLiteral("degisiklikno")).toLongLong();
    // kur1, kur2 and kur3 hold USD, EUR and GBP in this order, the same as in kaydet. A null rate
    // is read as 0, which kontrol refuses on the next save.
    b.kurlar.usd = q.value(QStringLiteral("kur1")).toDouble();
    b.kurlar.eur = q.value(QStringLiteral("kur2")).toDouble();
    b.kurlar.gbp = q.value(QStringLiteral("kur3")).toDouble();
    return b;
}

QList<qint64> DovizCevirimService::numaralar()
{
    QList<qint64> l;
    SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral("Select hareketno From om_hr_dovizcevirim Order By hareketno"));
    q.exec();
    while (q.next())
        l << q.value(0).toLongLong();
    return l;
}

// Throws at the first rule that fails, with the message and the name of the field concerned, so
// the order of the checks decides what the user sees first. Nothing has been written at this
// point.
void DovizCevirimService::kontrol(const DovizCevirimBelgesi& b)
{
    const auto red = [](const QString& m, const char* alan) { throw DovizCevirimRed(m, QString::fromLatin1(alan)); };
    if (TDm::BosHesapNo(b.kaynakHesap.trimmed()))
        red(QStringLiteral("KaynakPortfoyNo Giriniz!"), "EdtKaynakPortfoy");
    if (TDm::BosHesapNo(b.hedefHesap.trimmed()))
        red(QStringLiteral("HedefPortfoyNo Giriniz!"), "EdtHedefPortfoy");
    // All three rates are required, whichever two currencies take part. Written as !(x > 0), the
    // test also refuses a NaN, which x <= 0 would let through.
    if (!(b.kurlar.usd > 0) || !(b.kurlar.eur > 0) || !(b.kurlar.gbp > 0))
        red(QStringLiteral("Seçilen tarihteki kur tanımlı değil!"), "Tarih");
    // The pairs tie each code to its own list, so the refusal names the right one. YTL is refused
    // here even if bilinenParaBirimi knows it.
    for (const auto& [pb, alan] : {std::pair{b.kaynakPb, "CbKaynakPB"}, std::pair{b.hedefPb, "CbHedefPB"}})
        if (!cevrim::bilinenParaBirimi(pb) || pbKodu(pb) == QLatin1String("YTL"))
            red(QStringLiteral("\"%1\" para birimi tanımlı değil.").arg(pb), alan);
    // fisYaz gives both lines the TL value of the source amount in this case, so a different
    // target amount would contradict its own line. The comparison is at two decimals: 100 and
    // 100.004 pass.
    if (pbKodu(b.kaynakPb) == QLatin1String("TL") && pbKodu(b.hedefPb) == QLatin1String("TL")
        && !ayniTutar(b.tutar, b.hedefTutar))
        red(QStringLiteral("TL'den TL'ye çevirimde kaynak ve hedef tutarı aynı olmalıdır!"), "EdtHedefTutar");
    if (!b.tarih.isValid())
        red(QStringLiteral("Tarih Giriniz!"), "Tarih");
}

// Needs b.hareketNo to be final, since the number goes into the voucher and its description. Runs
// inside the transaction of kaydet, so that the row and its voucher are stored together or not at
// all.
void DovizCevirimService::fisYaz(const DovizCevirimBelgesi& b, qint64 fisNo, const QString& hedefAciklama)
{
    MuhasebeKaydi posting;
    posting.belge = QStringLiteral("%1 numaralı döviz çevirimi").arg(b.hareketNo);
    posting.fisler << onMuhasebeFisi(m_dm, {fisNo, b.tarih, b.drm, kOrigin, kOrigin, QString::number(b.hareketNo), kTtm,
                                            b.kurlar});
    // A reference into the list: appending another voucher to `posting` while it is in use could
    // leave it dangling.
    MuhasebeFisi& fis = posting.fisler.first();
    // the conversion's own rate: its lines carry one TL value, the other columns differ by it
    fis.yalnizTlDengesi = true;

    // Both lines carry one TL value, so the voucher balances in TL: the TL side's amount,
    // else the source amount at its rate.
    const QString kaynak = pbKodu(b.kaynakPb), hedef = pbKodu(b.hedefPb);
    // 100 USD to 3100 TL gives V = 3100 even if the USD rate is 30, because the TL amount really
    // moved. 100 USD to EUR at that rate gives V = 3000, whatever EUR amount was entered.
    const double V = kaynak == QLatin1String("TL") ? b.tutar
                     : hedef == QLatin1String("TL") ? b.hedefTutar
                                                    : b.tutar * cevrim::kur(b.kurlar, kaynak);
    // Each line keeps its amount `a` in its own currency and takes the common V as its TL value.
    const auto satir = [&](int sira, const QString& hesap, const QString& pb, bool borc, double a, const QString& aciklama) {
        fis.ekle(onMuhasebeSatiri(sira, hesap, aciklama, pb, borc, cevrim::tlDegerliTutarlar(b.kurlar, a, pb, V)));
    };
    // Debit for the target, credit for the source. Only the target's line carries the text that
    // starts with an account name; the source's line has the plain description.
    satir(1, b.hedefHesap, hedef, true, b.hedefTutar, hedefAciklama);
    satir(2, b.kaynakHesap, kaynak, false, b.tutar, b.aciklama);
    muhasebeYaz(m_dm, posting);
}

// Changes `b` as it goes: accounts and currencies are normalised, and a new document receives its
// id and number. Returns the document number.
qint64 DovizCevirimService::kaydet(DovizCevirimBelgesi& b, bool yeni)
{
    kontrol(b);
    b.kaynakHesap = b.kaynakHesap.trimmed();
    b.hedefHesap = b.hedefHesap.trimmed();
    b.kaynakPb = pbKodu(b.kaynakPb);
    b.hedefPb = pbKodu(b.hedefPb);
    // read before the transaction: a retry after a conflict then writes the same lines
    const QString hedefAciklama = m_dm.GetHesapPlani(b.hedefHesap).left(16) + QLatin1Char(' ') + b.aciklama;
    // Made outside the transaction, so a repeated run inserts the same id. An id already set is
    // kept.
    if (yeni && b.id.isEmpty())
        b.id = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    // The transaction body assigns b.hareketNo and may run again, so the loaded number is kept
    // apart from it.
    const qint64 yukluNo = b.hareketNo;
    qint64 fisNo = 0;
    m_dm.writeTransaction([&] {
        // A new document has no stored row to claim and no earlier voucher.
        const QString eskiFis = yeni ? QString() : sahiplen(m_dm, yukluNo, b.degisiklikNo);
        b.hareketNo = yeni ? m_dm.HareketNoAl(QStringLiteral("DovizCevirimHareketNo")) : yukluNo;
        // A change takes a fresh voucher number as well; the voucher is replaced, not edited.
        fisNo = m_dm.HareketNoAl(QStringLiteral("OnMhsFis"));
        // These values serve both statements, so a column added to the document needs its entry
        // here and its place in the Insert and the Update.
        QVariantMap v{
            {QStringLiteral("hareketno"), b.hareketNo},
            {QStringLiteral("borchesapno"), b.hedefHesap},
            {QStringLiteral("alacakhesapno"), b.kaynakHesap},
            {QStringLiteral("tarih"), b.tarih},
            {QStringLiteral("dtarih"), b.dTarih},
            {QStringLiteral("dsaat"), b.dSaat},
            {QStringLiteral("tutar"), b.tutar},
            {QStringLiteral("hedeftutar"), b.hedefTutar},
            {QStringLiteral("borcparabirimi"), b.hedefPb},
            {QStringLiteral("alacakparabirimi"), b.kaynakPb},
            {QStringLiteral("drm"), b.drm},
            {QStringLiteral("aciklama"), b.aciklama},
            {QStringLiteral("link"), QString::number(fisNo)},
            {QStringLiteral("kur1"), b.kurlar.usd},
            {QStringLiteral("kur2"), b.kurlar.eur},
            {QStringLiteral("kur3"), b.kurlar.gbp},
        };
        // Only the Insert has placeholders for these four. The id and the system date, time and
        // user of the first save therefore stay as they are on a change.
        if (yeni) {
            v.insert(QStringLiteral("id"), b.id);
            v.insert(QStringLiteral("gun"), TDm::GetSqlDate());
            v.insert(QStringLiteral("an"), TDm::GetSqlTime());
            v.insert(QStringLiteral("kullanici"), m_dm.glbKullaniciAdi);
            m_dm.DbWrite.exec(
                QStringLiteral("Insert Into om_hr_dovizcevirim (id, hareketno, borchesapno, alacakhesapno, tarih, "
                               "dtarih, dsaat, tutar, hedeftutar, borcparabirimi, alacakparabirimi, drm, aciklama, "
                               "link_onmhsfisno, systarih, syssaat, syskullanici, kur1, kur2, kur3, kur4, kur5, kur6, "
                               "kur7, kur8, kur9) Values (:id, :hareketno, :borchesapno, :alacakhesapno, :tarih, "
                               ":dtarih, :dsaat, :tutar, :hedeftutar, :borcparabirimi, :alacakparabirimi, :drm, "
                               ":aciklama, :link, :gun, :an, :kullanici, :kur1, :kur2, :kur3, 0, 0, 0, 0, 0, 0)"),
                v);
        } else {
            m_dm.DbWrite.exec(
                QStringLiteral("Update om_hr_dovizcevirim Set borchesapno=:borchesapno, alacakhesapno=:alacakhesapno, "
                               "tarih=:tarih, dtarih=:dtarih, dsaat=:dsaat, tutar=:tutar, hedeftutar=:hedeftutar, "
                               "borcparabirimi=:borcparabirimi, alacakparabirimi=:alacakparabirimi, drm=:drm, "
                               "aciklama=:aciklama, link_onmhsfisno=:link, kur1=:kur1, kur2=:kur2, kur3=:kur3, "
                               "kur4=0, kur5=0, kur6=0, kur7=0, kur8=0, kur9=0 "
                               "Where hareketno=:hareketno"),
                v);
            // `eskiFis` was read before the Update above overwrote link_onmhsfisno; afterwards the
            // row names only the new voucher. An empty number is passed on as 0.
            onMuhasebeFisiSil(m_dm, eskiFis.toLongLong());
        }
        fisYaz(b, fisNo, hedefAciklama);
    });
    // Set after the transaction has returned, so a failed save leaves `b` with the voucher number
    // it was loaded with.
    b.linkOnMhsFisNo = QString::number(fisNo);
    // The same `b` can then be saved again with the raised count. A new document keeps the count
    // it came with.
    if (!yeni)
        ++b.degisiklikNo;
    return b.hareketNo;
}

void DovizCevirimService::sil(qint64 hareketNo, qint64 degisiklikNo)
{
    m_dm.writeTransaction([&] {
        // Must come before the delete: the voucher number is stored only in the row that is about
        // to go.
        const QString fis = sahiplen(m_dm, hareketNo, degisiklikNo);
        m_dm.DbWrite.exec(QStringLiteral("Delete From om_hr_dovizcevirim Where hareketno=:hareketno"),
                          {{QStringLiteral("hareketno"), hareketNo}});
        onMuhasebeFisiSil(m_dm, fis.toLongLong());
    });
}

// liste fills its rows by position, so the order of these twelve fields must match the values it
// appends. clearAll comes first, so a second call does not add the fields twice.
void DovizCevirimService::listeAlanlari(MemTable& mt)
{
    const QMetaType metin(QMetaType::QString), sayi(QMetaType::Double);
    const QString para = QStringLiteral("###,##0.00");
    mt.clearAll();
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDate), QStringLiteral("dd.mm.yyyy"));
    mt.addField(QStringLiteral("HNo"), QMetaType(QMetaType::LongLong));
    mt.addField(QStringLiteral("Aciklama"), metin);
    mt.addField(QStringLiteral("GidenHesap"), metin);
    mt.addField(QStringLiteral("GidenPb"), metin);
    mt.addField(QStringLiteral("GidenTutar"), sayi, para);
    mt.addField(QStringLiteral("GelenHesap"), metin);
    mt.addField(QStringLiteral("GelenPb"), metin);
    mt.addField(QStringLiteral("GelenTutar"), sayi, para);
    mt.addField(QStringLiteral("Kur1"), sayi, para);
    mt.addField(QStringLiteral("Kur2"), sayi, para);
    mt.addField(QStringLiteral("Kur3"), sayi, para);
}

// Lists the conversions from d1 to d2, both days included. Earlier rows are removed, but fields
// that already exist are kept, so a table laid out beforehand keeps its layout.
void DovizCevirimService::liste(const QDate& d1, const QDate& d2, MemTable& mt)
{
    mt.clear();
    if (mt.fieldCount() == 0)
        listeAlanlari(mt);
    SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("Select tarih, hareketno, aciklama, alacakhesapno, alacakparabirimi, tutar, borchesapno, "
                       "borcparabirimi, hedeftutar, kur1, kur2, kur3 From om_hr_dovizcevirim "
                       "Where tarih between :d1 and :d2"));
    q.bind(QStringLiteral("d1"), d1).bind(QStringLiteral("d2"), d2).exec();
    // names once per account: a year of conversions names few accounts
    QHash<QString, QString> adlar;
    // Looks the name up on the first use of an account and takes it from `adlar` after that. An
    // empty name is remembered too and not asked for again.
    const auto ad = [&](const QString& no) {
        auto it = adlar.constFind(no);
        if (it == adlar.constEnd())
            it = adlar.insert(no, m_dm.GetTumHesapPlani(no));
        return it.value();
    };
    const auto sayi = [](const QVariant& v) { return v.isNull() ? 0.0 : v.toDouble(); };
    mt.beginUpdate();
    // the source side in the Giden… group, the target side in the Gelen… group
    while (q.next()) {
        // The numbers are positions in the Select above, so a change to its column list must be
        // followed here and in the row below.
        const QString kaynak = q.value(3).toString().trimmed(), hedef = q.value(6).toString().trimmed();
        mt.appendRow(QVariantList{q.value(0), q.value(1), q.value(2), ad(kaynak), q.value(4).toString().trimmed(),
                                  sayi(q.value(5)), ad(hedef), q.value(7).toString().trimmed(), sayi(q.value(8)),
                                  sayi(q.value(9)), sayi(q.value(10)), sayi(q.value(11))});
    }
    // Pairs with beginUpdate, which was called once before the loop and not for each row.
    mt.endUpdate();
}

} // namespace talvo
