/*
 * Turns barcodes into filled lines of a slip's line table and tells the screen about them through
 * callbacks. tara serves the scan row and barkodKurali a code typed into a cell; both look for a
 * card's own barcode before an assortment barcode, and typed codes beginning with 6 or 5 are
 * expanded before that. The AutoEdit flag and the last line number belong to the screen and are
 * shared by reference: the flag is raised while lines are filled here, and the number grows as
 * lines are added.
 */
#include "store_terminal/SatirGirisi.h"

#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/Format.h"
#include "platform/MemTable.h"
#include "store_terminal/Dm.h"

#include <QScopedValueRollback>

namespace kaspo {

SatirGirisi::SatirGirisi(TDm& dm, talvo::MemTable& mt, bool& autoEdit, int& sonSiraNo)
    : m_dm(dm), m_mt(mt), m_auto(autoEdit), m_son(sonSiraNo)
{
}

void SatirGirisi::alanlariKur(talvo::MemTable& mt)
{
    mt.addField(QStringLiteral("BarkodNo"));
    mt.addField(QStringLiteral("Miktar"), QMetaType(QMetaType::Double), QStringLiteral("###,###"));
    mt.addField(QStringLiteral("StokKod"));
    mt.addField(QStringLiteral("Unvan"));
    mt.addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("ModelKod"));
    mt.addField(QStringLiteral("DepoKod"));
}

// Eleven characters are not yet complete. "123456789012" is complete at 12, while "869123456789"
// waits for a 13th character.
bool SatirGirisi::barkodTamam(const QString& text)
{
    const QString bas = text.left(3);
    return (text.size() == 12 && bas != QLatin1String("869") && bas != QLatin1String("868")) || text.size() > 12;
}

bool SatirGirisi::kartOku(const QString& kod, Kart& k)
{
    const std::optional<BarkodKarti> kart = kartBarkodu(m_dm, kod);
    if (kart)
        k = *kart;
    return kart.has_value();
}

// Ordered by stock code, so repeated readings give the lines in the same order and the same first
// card, which barkodKurali may put into the typed line. The values fill Kart by position.
QList<SatirGirisi::Kart> SatirGirisi::asortiKartlari(const QString& kod)
{
    QList<Kart> out;
    talvo::SqlQuery q = m_dm.DbBaglanti.query(
        QStringLiteral("select stokkod, modelkod, barkod, nitelikveri2 from sss_kr_stokkart where asortibarkod=:kod order by stokkod"));
    q.bind(QStringLiteral("kod"), kod).exec();
    while (q.next())
        out << Kart{q.str(QStringLiteral("stokkod")).trimmed(), q.str(QStringLiteral("modelkod")).trimmed(),
                    q.str(QStringLiteral("barkod")).trimmed(), q.str(QStringLiteral("nitelikveri2")).trimmed()};
    return out;
}

// Looks up the model's pattern number, then the pieces for that pattern and the card's size.
// Without a pattern number the second query is not run and 0 is returned, which tara turns into a
// line of quantity 0.
double SatirGirisi::kalipAdedi(const Kart& k)
{
    const QString kalip = m_dm.DbBaglanti
                              .scalar(QStringLiteral("select asortikalipno from sss_kr_modelkart where modelkod=:modelkod"),
                                      {{QStringLiteral("modelkod"), k.modelKod}})
                              .toString()
                              .trimmed();
    if (kalip.isEmpty())
        return 0;
    return m_dm.DbBaglanti
        .scalar(QStringLiteral("select adet from sss_kr_asortibarkodveri where kalipkod=:kalip and beden=:beden"),
                {{QStringLiteral("kalip"), kalip}, {QStringLiteral("beden"), k.beden}})
        .toDouble();
}

bool SatirGirisi::onaylandi(const QString& stokKod)
{
    if (!stokOnayi || stokOnayi(stokKod))
        return true;
    talvo::Dialogs::showMessage(QStringLiteral("Barkod İptal Edildi!"));
    return false;
}

double SatirGirisi::seriAdet(const QString& stokKod)
{
    return talvo::fmt::readStoredNumber(m_dm.GetStokKodSeriAdetList(stokKod));
}

// The number is a proposal: `m_son` is not raised here but in satirOnayla, so a line given up uses
// none. With 7 as the last number the line shows 8. Under AutoEdit the caller numbers it.
int SatirGirisi::satirEkle()
{
    const int row = m_mt.appendRow();
    m_mt.setValue(row, QStringLiteral("Miktar"), 0.0);
    if (!m_auto)
        m_mt.setValue(row, QStringLiteral("SiraNo"), m_son + 1);
    return row;
}

bool SatirGirisi::satirOnayla(int row)
{
    const QString stok = m_mt.value(row, QStringLiteral("StokKod")).toString().trimmed();
    if (stok.isEmpty() || m_dm.GetStokKodUnvanList(stok).isEmpty()) {
        talvo::Dialogs::showMessage(kKodGecersiz);
        return false;
    }
    m_son = qMax(m_son, m_mt.value(row, QStringLiteral("SiraNo")).toInt());
    return true;
}

void SatirGirisi::doldu(int row, Dolum dolum)
{
    if (satirDoldu)
        satirDoldu(row, dolum);
}

int SatirGirisi::dolu(const Kart& k, double miktar, const QString& depo, Dolum dolum)
{
    // Raised before satirEkle, which then leaves the numbering to the statement below that counts
    // `m_son` up.
    const QScopedValueRollback sessiz(m_auto, true);
    const int row = satirEkle();
    m_mt.setValue(row, QStringLiteral("SiraNo"), ++m_son);
    m_mt.setValue(row, QStringLiteral("BarkodNo"), k.barkod);
    m_mt.setValue(row, QStringLiteral("StokKod"), k.stokKod);
    m_mt.setValue(row, QStringLiteral("Unvan"), m_dm.GetStokKodUnvanList(k.stokKod));
    m_mt.setValue(row, QStringLiteral("ModelKod"), k.modelKod);
    m_mt.setValue(row, QStringLiteral("Miktar"), miktar);
    m_mt.setValue(row, QStringLiteral("DepoKod"), depo);
    doldu(row, dolum);
    return row;
}

void SatirGirisi::sil(int row)
{
    // A pending row of -1 means there is none and is passed over, so callers need no check of
    // their own.
    if (row >= 0 && row < m_mt.rowCount())
        m_mt.removeRow(row);
}

bool SatirGirisi::tara(const QString& barkod, const QString& miktarMetni, int bekleyen, bool bekleyenYeni)
{
    if (m_auto)
        return false;
    double miktar = 0;
    try {
        miktar = talvo::fmt::parseTypedAmount(miktarMetni.trimmed());
    } catch (const talvo::ConvertError&) {
        talvo::Dialogs::showMessage(QStringLiteral("Miktar Geçerli Değil!"));
        return false;
    }
    if (miktar <= 0)
        return false;
    const QString kod = barkod.trimmed();
    Kart k;
    if (kartOku(kod, k)) {
        // the line being inserted is used; the line takes the header's warehouse when saved
        const QScopedValueRollback sessiz(m_auto, true);
        // A new pending line is filled in place; an existing line in edit keeps its contents and a
        // fresh one is appended.
        int row = bekleyen;
        if (row < 0 || !bekleyenYeni)
            row = satirEkle();
        const int oncekiSon = m_son;
        try {
            m_mt.setValue(row, QStringLiteral("SiraNo"), ++m_son);
            m_mt.setValue(row, QStringLiteral("StokKod"), k.stokKod);
            m_mt.setValue(row, QStringLiteral("Unvan"), m_dm.GetStokKodUnvanList(k.stokKod));
            m_mt.setValue(row, QStringLiteral("ModelKod"), k.modelKod);
            m_mt.setValue(row, QStringLiteral("BarkodNo"), kod);
            // A card of 12 pieces per series scanned with quantity 2 gives 24.
            m_mt.setValue(row, QStringLiteral("Miktar"), seriAdet(k.stokKod) * miktar);
            m_mt.setValue(row, QStringLiteral("DepoKod"), QString());
            doldu(row, Dolum::Kart);
        } catch (const talvo::Error&) {
            // a half-filled line does not stay behind the message
            sil(row);
            m_son = oncekiSon;
            throw;
        }
        return true;
    }
    const QList<Kart> kartlar = asortiKartlari(kod);
    if (kartlar.isEmpty()) {
        talvo::Dialogs::showMessage(kKodGecersiz);
        return false;
    }
    // Removed once the cards are known, so an unknown code leaves the pending line where it is.
    sil(bekleyen);
    for (const Kart& c : kartlar)
        dolu(c, (asortiKalibi ? kalipAdedi(c) : seriAdet(c.stokKod)) * miktar, QString(), Dolum::Kart);
    return true;
}

bool SatirGirisi::barkodKurali(int row)
{
    // The prefixes decide before the card lookup and before the AutoEdit check. Both readings
    // remove this row, so `row` must not be used after them, and true there says that the code was
    // handed on, not that lines were made.
    const QString kod = m_mt.value(row, QStringLiteral("BarkodNo")).toString().trimmed();
    if (kod.startsWith(QLatin1Char('6'))) {
        AsortiBarkodOkuma(kod, row);
        return true;
    }
    if (kod.startsWith(QLatin1Char('5'))) {
        SeriBarkodOkuma(kod, row);
        return true;
    }
    if (m_auto)
        return true;
    const QString depo = depoKod ? depoKod() : QString();
    Kart k;
    if (kartOku(kod, k)) {
        // Raised before the approval is asked, so that emptying the cell on a refusal counts as a
        // write by the program and not as typing.
        const QScopedValueRollback sessiz(m_auto, true);
        if (!onaylandi(k.stokKod)) {
            m_mt.setValue(row, QStringLiteral("BarkodNo"), QString());
            return false;
        }
        m_mt.setValue(row, QStringLiteral("StokKod"), k.stokKod);
        m_mt.setValue(row, QStringLiteral("Unvan"), m_dm.GetStokKodUnvanList(k.stokKod));
        m_mt.setValue(row, QStringLiteral("ModelKod"), k.modelKod);
        m_mt.setValue(row, QStringLiteral("Miktar"), kartBarkoduSeriAdet ? seriAdet(k.stokKod) : 1.0);
        m_mt.setValue(row, QStringLiteral("DepoKod"), depo);
        doldu(row, Dolum::Kart);
        if (unvanaGit)
            unvanaGit(row);
        return true;
    }
    const QList<Kart> kartlar = asortiKartlari(kod);
    if (kartlar.isEmpty()) {
        const QScopedValueRollback sessiz(m_auto, true);
        m_mt.setValue(row, QStringLiteral("BarkodNo"), QString());
        talvo::Dialogs::showMessage(kKodGecersiz);
        return false;
    }
    int son = -1;
    QList<Kart> eklenecek = kartlar;
    if (asortiSatiriDoldurur) {
        const Kart& ilk = eklenecek.takeFirst();
        const QScopedValueRollback sessiz(m_auto, true);
        if (!onaylandi(ilk.stokKod)) {
            m_mt.setValue(row, QStringLiteral("BarkodNo"), QString());
            return false;
        }
        // The typed assortment code is replaced by the card's own barcode, as on the appended
        // lines.
        m_mt.setValue(row, QStringLiteral("BarkodNo"), ilk.barkod);
        m_mt.setValue(row, QStringLiteral("StokKod"), ilk.stokKod);
        m_mt.setValue(row, QStringLiteral("Unvan"), m_dm.GetStokKodUnvanList(ilk.stokKod));
        m_mt.setValue(row, QStringLiteral("ModelKod"), ilk.modelKod);
        m_mt.setValue(row, QStringLiteral("Miktar"), 1.0);
        m_mt.setValue(row, QStringLiteral("DepoKod"), depo);
        doldu(row, Dolum::KartAsorti);
        // The typed line may carry a number the counter has not reached yet. With the counter at 4
        // and this line at 5, it becomes 5 here and the next card gets 6 instead of a second 5.
        m_son = qMax(m_son, m_mt.value(row, QStringLiteral("SiraNo")).toInt());
        son = row;
    } else {
        sil(row);
    }
    for (const Kart& c : eklenecek) {
        if (!onaylandi(c.stokKod))
            break;
        son = dolu(c, 1.0, depo, Dolum::KartAsorti);
    }
    if (unvanaGit && son >= 0)
        unvanaGit(son);
    return true;
}

void SatirGirisi::AsortiBarkodOkuma(const QString& kod, int bekleyen)
{
    // The typed line goes first, then the sizes with a positive count are appended. A size without
    // a count is passed over before approval is asked for it.
    sil(bekleyen);
    const QString depo = depoKod ? depoKod() : QString();
    int son = -1;
    for (const AsortiBedeni& b : asortiBedenleri(m_dm, kod)) {
        if (b.adet.value_or(0) <= 0)
            continue;
        if (!onaylandi(b.kart.stokKod))
            break;
        son = dolu(b.kart, *b.adet, depo, Dolum::Asorti);
    }
    if (son >= 0 && unvanaGit)
        unvanaGit(son);
}

void SatirGirisi::SeriBarkodOkuma(const QString& kod, int bekleyen)
{
    // The typed line goes before the lookup, so a code that names no serial leaves no line behind.
    sil(bekleyen);
    const std::optional<SeriBarkodu> seri = seriBarkodu(m_dm, kod);
    if (!seri)
        return;
    if (!onaylandi(seri->kart.stokKod))
        return;
    const int row = dolu(seri->kart, seri->adet, depoKod ? depoKod() : QString(), Dolum::Asorti);
    if (unvanaGit)
        unvanaGit(row);
}

double SatirGirisi::MiktarlariGuncelle() const
{
    return m_mt.sum(QStringLiteral("Miktar"));
}

} // namespace kaspo
