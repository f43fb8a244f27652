/*
 * Turns a stock document from the terminal into a stored one and back into a printed slip, without
 * touching widgets. Hook classes answer the engine's questions (extra columns, messages, waybill
 * number) from the same member row that steers TerminalBelgesi; kancasi picks one of them and the
 * service is handed a raw pointer to it. kaydet completes the caller's document in place before
 * the service writes it, while a priced purchase leaves at once for alisKaydet. Refusals during a
 * save travel as StokRed exceptions, whereas degistirmeRed returns its reason as text. After a
 * successful save the warehouses used are remembered in the member's ini section.
 */
#include "store_terminal/TerminalBelgesi.h"

#include "core/StokCikisi.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/report/Report.h"
#include "shell/BaseForm.h"
#include "stock/movements/UretimBaglantisi.h"
#include "store_terminal/Dm.h"
#include "store_terminal/SatirGirisi.h"

#include <QDir>
#include <cmath>
#include <QFile>
#include <QFileInfo>

namespace kaspo {

namespace {

// These names serve both as column names given to the engine and as keys of ekBaslik, so the hook
// and the save code must share one spelling.
const QString kGittigi = QStringLiteral("gittigidepokod");
const QString kOnay = QStringLiteral("onay");
const QString kIade = QStringLiteral("iade");
// a priced transfer saved without an account
const QString kNakilHesabi = QStringLiteral("NAKIL");
const QString kOnayliMesaj = QStringLiteral("Onaylanan İşlemlerde Değiştirme Yapılamaz!");

// What the terminal's members set on the engine.
class TerminalKancasi : public talvo::StokBelgeKancasi {
public:
    explicit TerminalKancasi(const TerminalBelgeTuru& t) : m_t(t) {}
    // NAKILONAY 1: a transfer is changed only while it waits for its approval
    bool onayli = false;
    // Names the header columns that exist only for some members. A priced transfer with a store
    // code, for example, gives gittigidepokod, onay, iade, magaza_kod. On the common save path
    // kaydet fills iade, onay and magaza_kod itself; musteritemsilci is taken as the caller put it
    // into ekBaslik.
    QStringList ekBaslikKolonlari() const override
    {
        QStringList k;
        if (m_t.nakil)
            k << kGittigi << kOnay;
        if (m_t.fiyatliNakil())
            k << kIade;
        if (m_t.magazaKodu)
            k << QStringLiteral("magaza_kod");
        if (m_t.temsilci)
            k << QStringLiteral("musteritemsilci");
        return k;
    }
    // the documents the main program invoices and the transfers carry a waybill number: the
    // terminal writes 0
    bool irsaliyeVar() const override { return m_t.tur.faturaKilidi || m_t.nakil; }
    QString irsaliyeNo(const talvo::StokBelgesi&, qint64) override { return QStringLiteral("0"); }
    QString depoBosMesaji() const override
    {
        return m_t.nakil ? QStringLiteral("GeldigiDepoKod Seçmeden İşleme Devam Edemezsiniz")
                         : QStringLiteral("DepoKod Seçmeden İşleme Devam Edemezsiniz");
    }
    QString depoAlani() const override { return m_t.nakil ? QStringLiteral("EdtGeldigiDepoKod") : QStringLiteral("EdtDepoKod"); }
    // An SQL condition, so it tests the stored row, while degistirmeRed tests the copy loaded
    // earlier. A null onay counts as still waiting. It stays empty until kaydet has set onayli.
    QString yazmaKosulu() const override { return m_t.nakil && onayli ? QStringLiteral("coalesce(onay, 0)=0") : QString(); }
    QString kilitMesaji() const override { return kOnayliMesaj; }
    // the priced transfer's account is optional, its rates are not written
    bool cariZorunlu() const override { return !m_t.fiyatliNakil(); }
    QString bosHesap() const override { return m_t.fiyatliNakil() ? kNakilHesabi : QString(); }
    bool kurlarYazilir() const override { return !m_t.fiyatliNakil(); }
    QString satirsizMesaj() const override { return QStringLiteral("Ürün Eklemeden İşleme Devam Edemezsiniz"); }
    QString cariBosMesaji() const override { return QStringLiteral("CariNo Seçmeden İşleme Devam Edemezsiniz"); }
    // An empty text accepts the quantity: 0.5 passes, 0 and -1 are refused.
    QString miktarMesaji(double miktar) const override
    {
        return miktar <= 0 ? QStringLiteral("Miktar Boş Olamaz!") : QString();
    }
    // unmarked documents are the main program's
    bool isaretsizBizim() const override { return false; }

protected:
    const TerminalBelgeTuru& m_t;
};

// The priced purchase and its return: the waybill number is the document's, the account is
// required under its own text, and each line needs a price before its quantity.
class AlisKancasi : public TerminalKancasi {
public:
    explicit AlisKancasi(const TerminalBelgeTuru& t) : TerminalKancasi(t) {}
    QString irsaliyeNo(const talvo::StokBelgesi&, qint64 hareketNo) override { return QString::number(hareketNo); }
    QString cariBosMesaji() const override { return QStringLiteral("Cari Seçmeden İşleme Devam Edemezsiniz"); }
    // Switched off here because this message would otherwise compete with the price check; kontrol
    // below tests the quantity itself, after the price.
    QString miktarMesaji(double) const override { return {}; }
    void kontrol(talvo::TDm&, const talvo::StokBelgesi& b) override
    {
        // The first failing line ends the check, and within a line the price comes first: price 0
        // with quantity 0 reports the price. A line without BCode reads as 0 and is refused too.
        // The negated comparison also catches a value that is not a number.
        for (const talvo::StokSatiri& s : b.satirlar) {
            // the whole net price as the screen entered it
            if (!(s.ek.value(QStringLiteral("BCode")).toDouble() > 0))
                throw talvo::StokRed(QStringLiteral("BirimFiyat Boş Olamaz!"), QStringLiteral("dbgTV"));
            if (!(s.miktar > 0))
                throw talvo::StokRed(QStringLiteral("Miktar Boş Olamaz!"), QStringLiteral("dbgTV"));
        }
    }
};

// The goods receipt from production: each line keyed "M-..." once its number is drawn and
// booked on the station line it took over; the subcontractor and its account in the header.
class UretimdenGirisKancasi : public TerminalKancasi {
public:
    explicit UretimdenGirisKancasi(const TerminalBelgeTuru& t) : TerminalKancasi(t) {}
    // Replaces the base list instead of extending it, so none of the transfer, store or
    // representative columns are named for this member.
    QStringList ekBaslikKolonlari() const override
    {
        return {QStringLiteral("carino"), QStringLiteral("paketcikod")};
    }
    // the main program's receipt from production carries no waybill number either
    bool irsaliyeVar() const override { return false; }
    // Needs the document number already drawn, because the line key is built from it and the
    // line's sequence number. Two keys are in play: kaynakhareketno receives this line's own new
    // key, while okaynakhareketno, carried in the line's extras, names the production line it was
    // taken from.
    void satirYazildi(talvo::TDm& dm, const talvo::StokBelgesi& b, const talvo::StokSatiri& s) override
    {
        const int n = dm.DbWrite.exec(
            QStringLiteral("Update sss_hr_deturetimdenmalgiris Set kaynakhareketno = :anahtar "
                           "Where hareketno = :no and sirano = :sira"),
            {{QStringLiteral("anahtar"), talvo::UretimBaglantisi::satirAnahtari(u'M', b.hareketNo, s.siraNo)},
             {QStringLiteral("no"), b.hareketNo},
             {QStringLiteral("sira"), s.siraNo}});
        // Number and sequence together must hit exactly one row. With none the key would be lost,
        // with several it would no longer identify a line, so either stops the save before the
        // source line is booked.
        if (n != 1)
            throw talvo::Error(QStringLiteral("Satır anahtarı yazılamadı: %1").arg(s.siraNo));
        talvo::UretimBaglantisi::kaynakGuncelle(dm, s.ek.value(QStringLiteral("okaynakhareketno")).toString().trimmed(),
                                                s.miktar, +1);
    }
};

// The order decides for a row that meets both conditions: the production receipt wins over the
// priced purchase. Whatever is returned must derive from TerminalKancasi, since kaydet casts it
// down to that type.
std::unique_ptr<talvo::StokBelgeKancasi> kancasi(const TerminalBelgeTuru& t)
{
    if (t.uretimden)
        return std::make_unique<UretimdenGirisKancasi>(t);
    if (t.fiyatliAlis())
        return std::make_unique<AlisKancasi>(t);
    return std::make_unique<TerminalKancasi>(t);
}

// A rate of 32.5 is passed on as it is; 0 or a negative one becomes a null that still has the type
// double.
QVariant gunKuru(double kur)
{
    // a day without a rate is stored empty, never 0
    return kur > 0 ? QVariant(kur) : QVariant(QMetaType(QMetaType::Double));
}

} // namespace

// The hook has to be built before the service that receives its pointer and destroyed after it,
// which the order of the members in the class ensures. The member row is held by reference in both
// this object and the hook, so it must outlive them.
TerminalBelgesi::TerminalBelgesi(TDm& dm, const TerminalBelgeTuru& tur)
    : m_dm(dm), m_tur(tur), m_kanca(kancasi(tur)),
      m_servis(std::make_unique<talvo::StokBelgesiService>(dm.core(), tur.tur, m_kanca.get(), tur.yazanForm()))
{
    // The callback captures this object's address and is valid only as long as the object lives.
    m_servis->kartKosulu = [this](const QString& tip, const QString& kolon) { return kartKosulu(tip, kolon); };
}

TerminalBelgesi::~TerminalBelgesi() = default;

// Only the type MUSTERI is swapped for the member's own account type, and only if that is not
// empty; other types such as DEPO pass through. hesapTipi may be an empty string but not a null
// pointer, as its first character is read.
QString TerminalBelgesi::kartKosulu(const QString& tip, const QString& kolon) const
{
    // the engine asks for the account's cards; the member says whose (customers or suppliers)
    const QString t = tip == QLatin1String("MUSTERI") && *m_tur.hesapTipi ? QString::fromLatin1(m_tur.hesapTipi) : tip;
    return m_dm.KartYetkim(m_dm.glbKullaniciAdi, t, kolon);
}

// With the numbers 5, 8, 12 and 8 shown, prior gives 5 and next gives 12. At the ends the move
// stays put: next from 12 gives 12 again. If 7 is shown, which is not in the list, prior and next
// give nothing, while first and last work whatever is shown.
std::optional<qint64> TerminalBelgesi::gezin(int yon, const QString& gosterilen, bool& bos)
{
    const QList<qint64> numaralar = m_servis->numaralar();
    bos = numaralar.isEmpty();
    if (bos)
        return std::nullopt;
    bool ok = false;
    const qint64 no = gosterilen.trimmed().toLongLong(&ok);
    if ((yon == 1 || yon == 2) && gosterilen.trimmed().isEmpty())
        return std::nullopt;
    // Text that is no number is treated like a number missing from the list.
    const int i = ok ? int(numaralar.indexOf(no)) : -1;
    switch (yon) {
    case 0:
        return numaralar.first();
    case 3:
        return numaralar.last();
    case 1:
        return i < 0 ? std::nullopt : std::optional<qint64>(numaralar.at(qMax(0, i - 1)));
    default:
        return i < 0 ? std::nullopt : std::optional<qint64>(numaralar.at(qMin(numaralar.size() - 1, qsizetype(i) + 1)));
    }
}

QString TerminalBelgesi::numaraAramaSql() const
{
    // Members without an account column get a statement without the account join, because b.carino
    // could not be selected there.
    if (!*m_tur.tur.hesapKolonu)
        return QStringLiteral("Select b.HareketNo, b.Tarih, b.Aciklama From %1 b Where %2 Order By b.hareketno")
            .arg(QLatin1String(m_tur.tur.basTablo), m_servis->listeKosulu());
    // The left join keeps documents whose account has no row in the view; their name and address
    // columns come back null.
    return QStringLiteral("Select b.HareketNo, b.Tarih, b.carino, c.unvan, c.adres, c.semt, c.iL, b.Aciklama From %1 b "
                          "Left Join v_carihesaplar c On c.kartno=b.carino Where %2 Order By b.hareketno")
        .arg(QLatin1String(m_tur.tur.basTablo), m_servis->listeKosulu());
}

QString TerminalBelgesi::cariAramaSql() const
{
    // Both values go in with a single arg call, so a percent sign inside the prefix, meant for
    // LIKE, is not mistaken for a placeholder.
    if (m_tur.fiyatli)
        return QStringLiteral("select KartNo,Unvan,Yetkili,Adres,iL,Semt From v_carihesaplar Where (KartNo like ('%1')) and Aktif = 1 and %2")
            .arg(QLatin1String(m_tur.hesapOnEki), kartKosulu(QLatin1String(m_tur.hesapTipi), QStringLiteral("kartno")));
    return QStringLiteral("Select KartNo, Unvan From v_carihesaplar Where KartNo Like '%1' and Aktif=1 and %2")
        .arg(QLatin1String(m_tur.hesapOnEki), kartKosulu(QLatin1String(m_tur.hesapTipi), QStringLiteral("kartno")));
}

QString TerminalBelgesi::depoAramaSql() const
{
    return QStringLiteral("Select DepoKod, Unvan From sss_kr_Depo Where flgAktif=1 and %1")
        .arg(kartKosulu(QStringLiteral("DEPO"), QStringLiteral("depokod")));
}

// The invoice number is queried only for members that have the invoice lock; for the others this
// does nothing.
void TerminalBelgesi::faturaKontrol(qint64 no)
{
    if (m_tur.tur.faturaKilidi && m_servis->faturaNo(no) > 0)
        throw talvo::StokRed(talvo::kFaturaliMesaj);
}

// The first reason that applies is returned, so the order sets which message the user sees:
// approval, invoice, integration days, deletion, then a document written by another screen. The
// approval counts only while NakilOnay is 1; with another setting an approved transfer gets past
// that first check.
QString TerminalBelgesi::degistirmeRed(const talvo::StokBelgesi& yuklu, const QDate& tarih)
{
    if (m_tur.nakil && m_dm.NakilOnay == 1 && yuklu.ekBaslik.value(kOnay).toInt() == 1)
        return kOnayliMesaj;
    if (m_tur.tur.faturaKilidi && m_servis->faturaNo(yuklu.hareketNo) > 0)
        return m_tur.fiyatliNakil() ? QStringLiteral("Faturalanmış Hareketler Değiştirilemez!") : talvo::kFaturaliMesaj;
    if (talvo::StokBelgesiService::entegreGecti(tarih, m_dm.FlgEntegreGun, TDm::GetSqlDate()))
        return talvo::kEntegreMesaj;
    if (yuklu.silindi)
        return QStringLiteral("Silinmiş bir belge değiştirilemez.");
    return m_servis->yazanBaskaMesaji(yuklu.kayitForm, QStringLiteral("değiştirilemez"));
}

// Trims both codes and writes them back into the document, so that the comparison here and the
// later save see the same values: " 01" and "01" count as one warehouse.
void TerminalBelgesi::nakilKontrol(talvo::StokBelgesi& b)
{
    // source, destination and their difference come before any line is looked at
    b.depoKod = b.depoKod.trimmed();
    const QString hedef = b.ekBaslik.value(kGittigi).toString().trimmed();
    b.ekBaslik.insert(kGittigi, hedef);
    if (b.depoKod.isEmpty())
        throw talvo::StokRed(m_kanca->depoBosMesaji(), m_kanca->depoAlani());
    // The source goes through the service's own check, unlike the destination, which is tested by
    // hedefGecerli.
    if (!m_servis->depoGecerli(b.depoKod))
        throw talvo::StokRed(kKodGecersiz, m_kanca->depoAlani());
    if (hedef.isEmpty())
        throw talvo::StokRed(QStringLiteral("GittigiDepoKod Seçmeden İşleme Devam Edemezsiniz"), QStringLiteral("EdtGittigiDepoKod"));
    if (!hedefGecerli(hedef))
        throw talvo::StokRed(kKodGecersiz, QStringLiteral("EdtGittigiDepoKod"));
    if (hedef == b.depoKod)
        throw talvo::StokRed(QStringLiteral("Aynı Depoya Nakil Yapamazsınız"), QStringLiteral("EdtGittigiDepoKod"));
}

// The query selects the constant 1, so a valid result means a row was found and no null column can
// blur the answer.
bool TerminalBelgesi::hedefGecerli(const QString& depoKod)
{
    // the destination is free of the user's warehouse rights; it only has to be active
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("Select First 1 1 From sss_kr_depo Where depokod=:depokod and flgaktif=1"),
                {{QStringLiteral("depokod"), depoKod.trimmed()}})
        .isValid();
}

// The order matters: checks that need no further input come first, then stock, then the store
// choice, and the write last, so a refusal or an abandoned choice leaves nothing stored by this
// method. The document is changed along the way, so after an exception it may already hold part of
// the completed values.
qint64 TerminalBelgesi::kaydet(talvo::StokBelgesi& b, bool yeni, const QString& tarihMetni, const QString& saatMetni)
{
    if (m_tur.fiyatliAlis())
        return alisKaydet(b, yeni, tarihMetni, saatMetni);
    if (m_tur.nakil)
        nakilKontrol(b);
    m_servis->kontrol(b);
    // Line amounts are worked out here from quantity and unit price, for example 3 x 12.5 = 37.5;
    // a line without birimfiyat gets 0.
    if (m_tur.fiyatli) {
        if (b.paraBirimi.trimmed().isEmpty())
            throw talvo::StokRed(QStringLiteral("Para Birimi Seçmeden İşleme Devam Edemezsiniz"), QStringLiteral("CbParaBirimi"));
        b.ekBaslik.insert(kIade, 0);
        for (talvo::StokSatiri& s : b.satirlar)
            s.ek.insert(QStringLiteral("tutar"), s.miktar * s.ek.value(QStringLiteral("birimfiyat")).toDouble());
    }
    // The texts are converted only after the document checks, so a missing account or line is
    // reported before a badly typed date.
    b.tarih = talvo::fmt::strToDate(tarihMetni.trimmed());
    b.saat = talvo::fmt::strToTime(saatMetni.trimmed());
    // The header currency overwrites that of each line, but only where the member's line table has
    // such a column.
    for (talvo::StokSatiri& s : b.satirlar) {
        if (m_tur.tur.satirKolonlari.contains(QStringLiteral("parabirimi")))
            s.ek.insert(QStringLiteral("parabirimi"), b.paraBirimi);
    }
    // A line's own warehouse takes precedence and the header's fills in when it is blank. For a
    // changed document the quantities it has already stored are handed over as well; a new
    // document has none.
    if (m_tur.stokKontrolu) {
        QList<talvo::StokCikisi> cikislar;
        for (const talvo::StokSatiri& s : b.satirlar) {
            const QString depo = s.ek.value(QStringLiteral("depokod")).toString().trimmed();
            cikislar << talvo::StokCikisi{s.stokKod, QString(), s.barkodNo, s.miktar, depo.isEmpty() ? b.depoKod : depo};
        }
        const QList<talvo::StokCikisi> kayitli =
            yeni ? QList<talvo::StokCikisi>{}
                 : m_dm.KayitliCikislar(QLatin1String(m_tur.tur.basTablo), QLatin1String(m_tur.tur.detTablo), b.hareketNo,
                                        QLatin1String(m_tur.tur.depoKolonu), m_tur.satirDeposu);
        m_dm.BelgeStokKontrol(cikislar, kayitli);
    }
    if (m_tur.magazaKodu) {
        const QString magaza = m_dm.Magaza(m_dm.glbKullaniciAdi);
        if (magaza.isEmpty())
            throw talvo::Abort();   // the store lookup left without a pick
        b.ekBaslik.insert(QStringLiteral("magaza_kod"), magaza);
    }
    if (m_tur.tur.kurlar) {
        b.kur1 = gunKuru(m_dm.KurSatisUsd);
        b.kur2 = gunKuru(m_dm.KurSatisEur);
        b.kur3 = 0.0;
    }
    // Must run before the service saves, because onayli switches on the write condition of the
    // hook. NakilOnay 1 stores onay 0 and allows changes only to rows still waiting; NakilOnay 0
    // stores 1 and sets no condition.
    if (m_tur.nakil) {
        // without an approval step a transfer is approved as it is saved
        static_cast<TerminalKancasi&>(*m_kanca).onayli = m_dm.NakilOnay == 1;
        b.ekBaslik.insert(kOnay, m_dm.NakilOnay == 0 ? 1 : 0);
    }
    const qint64 no = m_servis->kaydet(b, yeni);
    // Reached only when the save succeeded, so a refused document does not change the warehouses
    // remembered for the next one.
    sonDepoYaz(b.depoKod);
    if (m_tur.nakil)
        talvo::IniFile(talvo::formsIniPath()).writeString(QLatin1String(m_tur.bolum), QStringLiteral("GittigiDepoKod"),
                                                          b.ekBaslik.value(kGittigi).toString());
    return no;
}

QString TerminalBelgesi::sonDepo() const
{
    return talvo::IniFile(talvo::formsIniPath()).readString(QLatin1String(m_tur.bolum), depoAnahtari());
}

QString TerminalBelgesi::sonHedef() const
{
    return talvo::IniFile(talvo::formsIniPath()).readString(QLatin1String(m_tur.bolum), QStringLiteral("GittigiDepoKod"));
}

QString TerminalBelgesi::sonParaBirimi() const
{
    return talvo::IniFile(talvo::formsIniPath()).readString(QLatin1String(m_tur.bolum), QStringLiteral("ParaBirimi")).trimmed();
}

void TerminalBelgesi::sonDepoYaz(const QString& depoKod) const
{
    talvo::IniFile(talvo::formsIniPath()).writeString(QLatin1String(m_tur.bolum), depoAnahtari(), depoKod);
}

// Reading and writing the last warehouse both take their key from here; a key changed in one place
// alone would make the remembered value unreachable.
QString TerminalBelgesi::depoAnahtari() const
{
    return m_tur.nakil ? QStringLiteral("GeldigiDepoKod") : QStringLiteral("DepoKod");
}

// The suffix goes between the row's template name and the extension: a name foy becomes
// foystok.trp or foymodel.trp. ExeYolu is joined without a separator, so one must come from the
// path or the template name.
QString TerminalBelgesi::sablonYolu() const
{
    // the priced transfer's slip with the stock lines when the user prefers it
    QString sablon = QString::fromLatin1(m_tur.tur.sablon);
    if (m_tur.fiyatliNakil() && m_dm.NGCFoyKalem != 0)
        sablon += QStringLiteral("stok");
    // the purchase prints one line per model unless the user prefers the stock lines
    if (m_tur.fiyatliAlis() && m_dm.MGFoyKalem == 0)
        sablon += QStringLiteral("model");
    return m_dm.ExeYolu + sablon + QStringLiteral(".trp");
}

std::array<double, 4> TerminalBelgesi::iskontoOranlari(const QString& hesapNo)
{
    talvo::SqlQuery q = m_dm.DbBaglanti.query(QStringLiteral(
        "Select IskontoOran,IskontoOran2,IskontoOran3,IskontoOran4 From OM_KR_MSKART Where Kebir = 120 and KartNo = :KartNo"));
    // Trimming comes before the cut, otherwise a leading blank would be dropped in place of the
    // letter: " M1234" is looked up as "1234".
    q.bind(QStringLiteral("KartNo"), hesapNo.trimmed().mid(1)).exec();
    std::array<double, 4> r{0, 0, 0, 0};
    if (q.next())
        for (int i = 0; i < 4; ++i)
            r[size_t(i)] = q.value(i).toDouble();
    return r;
}

// Returns the balance before and after this transfer. With a balance of 1000 and a total of 250,
// an invoiced transfer gives 750 and 1000, one not yet invoiced 1000 and 1250. An unknown number
// gives two empty texts.
std::pair<QString, QString> TerminalBelgesi::bakiyeler(qint64 no)
{
    talvo::SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select b.carino, b.parabirimi, b.tarih, b.link_faturasistemno, "
                       "(select coalesce(sum(d.miktar * d.birimfiyat), 0) from %2 d where d.hareketno=b.hareketno) "
                       "from %1 b where b.hareketno=:hareketno")
            .arg(QLatin1String(m_tur.tur.basTablo), QLatin1String(m_tur.tur.detTablo)));
    q.bind(QStringLiteral("hareketno"), no).exec();
    if (!q.next())
        return {};
    const double bakiye = m_dm.GetCariBakiye(q.str(QStringLiteral("carino")).trimmed(), q.value(2).toDate(), QStringLiteral("0"),
                                             q.str(QStringLiteral("parabirimi")).trimmed(), QStringLiteral("F"));
    // The total is a subselect without an alias, hence read by position; reordering the select
    // list means changing these indexes too.
    const double toplam = q.value(4).toDouble();
    const bool faturali = q.value(3).toLongLong() > 0;
    // once invoiced the transfer is part of the balance already
    const double eski = faturali ? bakiye - toplam : bakiye;
    // Rounds to cents before formatting; in the default rounding mode 2.125 becomes 2.12, not
    // 2.13.
    const auto metin = [](double v) {
        return talvo::fmt::formatFloat(QStringLiteral("###,###.00"), std::nearbyint(v * 100) / 100);
    };
    return {metin(eski), metin(eski + toplam)};
}

// Parameter and texts are set on the loaded template first and prepare runs last, so the caller
// gets a report ready to print or export.
std::unique_ptr<talvo::report::Report> TerminalBelgesi::foy(qint64 no, const QString& depoKod, const QString& hedefDepo)
{
    auto rapor = std::make_unique<talvo::report::Report>();
    talvo::report::Report& r = *rapor;
    r.load(sablonYolu());
    r.setConnection(&m_dm.DbBaglanti);
    r.setParam(QLatin1String(m_tur.veriKumesi), QStringLiteral("hareketno"), no);
    // Templates differ in the objects they contain, so each text is set only where its object
    // exists.
    if (r.hasObject(QStringLiteral("Memo21")))
        r.setText(QStringLiteral("Memo21"), m_dm.GetDepoUnvanList(depoKod));
    if (r.hasObject(QStringLiteral("Memo23")))
        r.setText(QStringLiteral("Memo23"), m_dm.GetDepoUnvanList(hedefDepo));
    if (m_tur.fiyatliAlis())
        alisFoyunuDoldur(r, no);
    if (m_tur.fiyatliNakil()) {
        // a failing balance stops the slip
        const auto [eski, yeni] = bakiyeler(no);
        for (const auto& [ad, metin] : {std::pair{QStringLiteral("EdEskiBakiye"), eski}, std::pair{QStringLiteral("EdYeniBakiye"), yeni}})
            if (r.hasObject(ad))
                r.setText(ad, metin);
    }
    r.prepare();
    return rapor;
}

QString TerminalBelgesi::yazdir(qint64 no, const QString& depoKod, const QString& hedefDepo)
{
    const std::unique_ptr<talvo::report::Report> rapor = foy(no, depoKod, hedefDepo);
    talvo::report::Report& r = *rapor;
    const QString klasor = m_dm.DosyaYolu.trimmed();
    // The printer is used when no folder is set or when the member has no file prefix; the empty
    // return value tells the caller that no file was made.
    if (klasor.isEmpty() || !*m_tur.pdf) {
        if (!r.print(m_dm.DefaultPrinter, false))
            throw talvo::Error(QStringLiteral("Yazıcıya gönderilemedi: %1").arg(m_dm.DefaultPrinter));
        return QString();
    }
    // The prefix foy with number 42 gives foy42.pdf, exported first as foy42.pdf.yeni.
    const QString dosya = QDir(klasor).filePath(QString::fromLatin1(m_tur.pdf) + QString::number(no) + QStringLiteral(".pdf"));
    // the older file goes only once the new one is written beside it
    const QString gecici = dosya + QStringLiteral(".yeni");
    // Clears a temporary file left by an earlier run that did not finish.
    QFile::remove(gecici);
    r.exportPdf(gecici);
    // QFile::rename does not overwrite, so the old file has to go first. If it cannot be deleted,
    // for example because another program holds it open, the new export is dropped and the old
    // file stays.
    if (QFile::exists(dosya) && !QFile::remove(dosya)) {
        QFile::remove(gecici);
        throw talvo::Error(QStringLiteral("Eski dosya silinemedi: %1").arg(QDir::toNativeSeparators(dosya)));
    }
    if (!QFile::rename(gecici, dosya))
        throw talvo::Error(QStringLiteral("Dosya yazılamadı: %1").arg(QDir::toNativeSeparators(dosya)));
    return dosya;
}

} // namespace kaspo
