/*
 * Turns a set of production report filters into SQL conditions, and provides the widget in which
 * the user sets those filters. The widget's constructor builds the rows its options ask for,
 * doldur loads the lists from the database, and kosul reads the ticked rows into a plain filter
 * value. gorunumKosullari then translates such a value into text whose typed values travel in a
 * parameter map. An unset filter adds no condition, whereas one that is set but empty is treated
 * differently from kind to kind.
 */
#include "production/UretimRaporFiltresi.h"

#include "core/Dm.h"
#include "platform/CheckCombo.h"
#include "platform/Database.h"
#include "platform/Format.h"
#include "platform/Guard.h"
#include "shell/FiltreIzgarasi.h"
#include "shell/OzellikListeleri.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>
#include <tuple>

namespace talvo {

namespace uretim {

namespace {

// The name comes from the map's size, so after ft1 and ft2 the next one is fp2. This stays unique
// because every call adds an entry; removing entries between calls could hand out a name already
// in use.
QString parametre(QVariantMap& b, const QVariant& v)
{
    const QString ad = QStringLiteral("fp%1").arg(b.size());
    b.insert(ad, v);
    return QLatin1Char(':') + ad;
}

} // namespace

// Accepts a range or a comma list. "10 arasında 20" has the word at position 3, so the left part
// is the first 2 characters and the right part starts at 3 + 8 + 1 = 12, giving 10 and 20 without
// the blanks. A text containing the word is always read as a range, even if it has commas.
QString kodKosulu(const QString& kolon, const QString& metin, QVariantMap& b)
{
    static const QString kArasinda = QStringLiteral("arasında");
    const qsizetype at = metin.indexOf(kArasinda);
    if (at >= 0) {
        // "<first> arasında <second>": the blank on either side belongs to the word
        const QString ilk = metin.left(std::max<qsizetype>(0, at - 1));
        const QString son = metin.mid(at + kArasinda.size() + 1);
        const QString alt = parametre(b, ilk), ust = parametre(b, son);
        return QStringLiteral(" and (%1 between %2 and %3)").arg(kolon, alt, ust);
    }
    QStringList ps;
    for (const QString& parca : metin.split(QLatin1Char(','))) {
        // Only leading empty parts are dropped: ",A,,B" gives A, an empty code and B.
        if (ps.isEmpty() && parca.isEmpty())
            continue;
        ps << parametre(b, parca);
    }
    // An empty text still needs one parameter, since "in ()" isn't valid SQL.
    if (ps.isEmpty())
        ps << parametre(b, QString());
    return QStringLiteral(" and (%1 in (%2))").arg(kolon, ps.join(QLatin1Char(',')));
}

// An empty list gives a condition that is never true. Callers that want an empty list to mean no
// restriction must test for it first, as gorunumKosullari does for the special codes and the
// theme, season and category lists.
QString listeKosulu(const QString& kolon, const QStringList& degerler, QVariantMap& b)
{
    if (degerler.isEmpty())
        return QStringLiteral(" and 1=0");
    QStringList ps;
    for (const QString& d : degerler)
        ps << parametre(b, d);
    return QStringLiteral(" and %1 in (%2)").arg(kolon, ps.join(QLatin1Char(',')));
}

// Two of the codes stand for record kinds rather than stations and are tested on tabloadi; a code
// equal to neither constant is taken as a station. The choices widen each other: kUretimEmri with
// KESIM on an empty map gives " and (v.tabloadi='UE' or v.istasyonkod in (:fp0))".
QString istasyonKosulu(const QString& v, const QStringList& kodlar, QVariantMap& b)
{
    QStringList secenek, istasyonlar;
    for (const QString& k : kodlar) {
        if (k == kUretimGiris)
            secenek << QStringLiteral("%1.tabloadi='UMG'").arg(v);
        else if (k == kUretimEmri)
            secenek << QStringLiteral("%1.tabloadi='UE'").arg(v);
        else
            istasyonlar << k;
    }
    // listeKosulu starts its text with " and ", five characters that have to go before the piece
    // can be joined with "or".
    if (!istasyonlar.isEmpty())
        secenek << listeKosulu(v + QStringLiteral(".istasyonkod"), istasyonlar, b).mid(5);
    if (secenek.isEmpty())
        return QStringLiteral(" and 1=0");
    return QStringLiteral(" and (%1)").arg(secenek.join(QStringLiteral(" or ")));
}

// The caller's query must use the alias v for the view and k for the card, and must already have a
// Where condition, because each piece starts with " and". The map has to be bound to that same
// query, as the text refers to its names.
QString gorunumKosullari(const UretimRaporKosulu& f, const QString& cinsKolonu, QVariantMap& b)
{
    QString k;
    if (f.tarih) {
        k += QStringLiteral(" and v.tarih between :ft1 and :ft2");
        b.insert(QStringLiteral("ft1"), f.tarih->first);
        b.insert(QStringLiteral("ft2"), f.tarih->second);
    }
    if (f.cins)
        k += kodKosulu(cinsKolonu, *f.cins, b);
    if (f.fasoncu)
        k += kodKosulu(QStringLiteral("v.fasoncukod"), *f.fasoncu, b);
    if (f.istasyonlar)
        k += istasyonKosulu(QStringLiteral("v"), *f.istasyonlar, b);
    if (f.model)
        k += kodKosulu(QStringLiteral("v.modelkod"), *f.model, b);
    if (f.stok)
        k += kodKosulu(QStringLiteral("v.stokkod"), *f.stok, b);
    if (f.uretimEmri)
        k += kodKosulu(QStringLiteral("v.kokueno"), *f.uretimEmri, b);
    // A list that is set but empty would match nothing here; kosul avoids that by leaving the
    // field unset when no kind is ticked.
    if (f.hareketTipi)
        k += listeKosulu(QStringLiteral("v.tabloadi"), *f.hareketTipi, b);
    for (int i = 0; i < 5; ++i)
        if (!f.ozelKodlar.value(i).isEmpty())
            k += listeKosulu(QStringLiteral("k.ok%1").arg(i + 1), f.ozelKodlar.value(i), b);
    const QList<QPair<const char*, QStringList>> listeler{{"k.tema", f.tema}, {"k.sezon", f.sezon}, {"k.kategori", f.kategori}};
    for (const auto& [kolon, degerler] : listeler)
        if (!degerler.isEmpty())
            k += listeKosulu(QLatin1String(kolon), degerler, b);
    return k;
}

} // namespace uretim

TUretimRaporFiltresi::TUretimRaporFiltresi(QWidget* parent, bool listeler)
    : TUretimRaporFiltresi(parent, UretimRaporFiltresiSecenekleri{.listeler = listeler})
{
}

// Optional rows are created only when their option is set, so code that touches their controls
// must allow for null, as chtarihClick and kosul do. fi.satir is the current grid row and has to
// be advanced after each row, or the next one lands in the same place.
TUretimRaporFiltresi::TUretimRaporFiltresi(QWidget* parent, const UretimRaporFiltresiSecenekleri& secenekler)
    : QWidget(parent), m_secenekler(secenekler)
{
    setObjectName(QStringLiteral("UretimRaporFiltresi"));
    izgara = new QGridLayout(this);
    izgara->setContentsMargins(0, 0, 0, 0);
    FiltreIzgarasi fi(this, izgara);
    const QString adli = QStringLiteral("100,") + secenekler.adGenisligi;
    // Both rows are built by lambdas so that fasoncuOnce can swap their order without a second
    // copy of the code.
    const auto istasyonSatiri = [&] {
        ChIstasyon = fi.kutu(QStringLiteral("ChIstasyon"), QStringLiteral("IstasyonKod"));
        CIstasyonKod = fi.liste(QStringLiteral("CIstasyonKod"));
        ++fi.satir;
    };
    const auto fasoncuSatiri = [&] {
        ChFasoncu = fi.kutu(QStringLiteral("ChFasoncu"), QStringLiteral("Fasoncu"));
        EdtFasoncu = fi.secici("EdtFasoncu", "select paketcikod,Unvan From sss_kr_paketci", "paketcikod", adli);
        ++fi.satir;
    };
    chtarih = fi.kutu(QStringLiteral("chtarih"), QStringLiteral("Tarih"));
    std::tie(DTarih1, Dtarih2) = fi.tarihler(QStringLiteral("DTarih1"), QStringLiteral("Dtarih2"));
    ++fi.satir;
    if (secenekler.planTarih) {
        chbPlanTarih = fi.kutu(QStringLiteral("chbPlanTarih"), QStringLiteral("Planlanan Tarih"));
        std::tie(EdtPlan1, EdtPlan2) = fi.tarihler(QStringLiteral("EdtPlan1"), QStringLiteral("EdtPlan2"));
        ++fi.satir;
    }
    ChCins = fi.kutu(QStringLiteral("ChCins"), QStringLiteral("Cins"));
    EdtCins = fi.secici("EdtCins", "select CinsKod,Unvan From sss_kr_cins", "CinsKod", adli);
    ++fi.satir;
    if (secenekler.hareketTipi) {
        ChHareketTipi = fi.kutu(QStringLiteral("ChHareketTipi"), QStringLiteral("HareketTipi"));
        CHareketTipi = fi.liste(QStringLiteral("CHareketTipi"));
        // The codes are the tabloadi values that gorunumKosullari compares with, so they must
        // match the data; the second text is only for display.
        const QList<QPair<const char*, const char*>> tipler{{"UE", "Üretim Emri"}, {"IST", "İstasyon"},
                                                            {"ISTN", "İstasyon Nakil"}, {"FR", "Fire"},
                                                            {"DMG", "Defolu Mal Giriş"}, {"UMG", "Üretimden Mal Giriş"}};
        for (const auto& [kod, ad] : tipler)
            CHareketTipi->addEntry(QLatin1String(kod), QString::fromUtf8(ad));
        ++fi.satir;
    }
    if (secenekler.fasoncuOnce) {
        fasoncuSatiri();
        istasyonSatiri();
    } else {
        istasyonSatiri();
        fasoncuSatiri();
    }
    ChModelKod = fi.kutu(QStringLiteral("ChModelKod"), QStringLiteral("ModelKod"));
    EdtModelKod = fi.secici("EdtModelKod", "select modelkod,unvan From sss_kr_modelkart", "modelkod", adli);
    ++fi.satir;
    ChStokKod = fi.kutu(QStringLiteral("ChStokKod"), QStringLiteral("StokKod"));
    EdtStokKod = fi.secici("EdtStokKod", "select Stokkod,Unvan From sss_kr_stokkart", "Stokkod", "150,250");
    ++fi.satir;
    if (secenekler.uretimEmri) {
        ChUretimEmri = fi.kutu(QStringLiteral("ChUretimEmri"), QStringLiteral("ÜretimEmriNo"));
        EdtUretimEmri = fi.secici("EdtUretimEmri",
                                  "select uretimemrino,tarih,aciklama From tek_hr_basuretimemri where silindi=0",
                                  "uretimemrino", QStringLiteral("50,100,200"));
        ++fi.satir;
    }
    for (int i = 0; i < 5; ++i, ++fi.satir) {
        chbOk[i] = fi.kutu(QStringLiteral("chbOk%1").arg(i + 1), QStringLiteral("Özel Kod %1").arg(i + 1));
        CbOk[i] = fi.liste(QStringLiteral("CbOk%1").arg(i + 1));
    }
    if (secenekler.listeler) {
        ChbTema = fi.kutu(QStringLiteral("ChbTema"), QStringLiteral("Tema"));
        CbTema = fi.liste(QStringLiteral("CbTema"));
        ++fi.satir;
        ChbSezon = fi.kutu(QStringLiteral("ChbSezon"), QStringLiteral("Sezon"));
        CbSezon = fi.liste(QStringLiteral("CbSezon"));
        ++fi.satir;
        Chbkategori = fi.kutu(QStringLiteral("Chbkategori"), QStringLiteral("Kategori"));
        CbKategori = fi.liste(QStringLiteral("CbKategori"));
        ++fi.satir;
    }
    // Connected only after all controls exist, because the handler walks through every one of
    // them. The direct call that follows sets the initial state, as no box has been toggled yet.
    for (QCheckBox* c : std::as_const(fi.kutular))
        connectGuarded(c, &QCheckBox::toggled, this, [this] { chtarihClick(); });
    chtarihClick();
}

// Separate from the constructor, which needs no database. Until this has run, the station list has
// no entries to tick.
void TUretimRaporFiltresi::doldur(TDm& dm)
{
    istasyonlariDoldur(dm);
    ozellikleriDoldur(dm);
}

void TUretimRaporFiltresi::istasyonlariDoldur(TDm& dm)
{
    CIstasyonKod->clearEntries();
    CIstasyonKod->addEntry(m_secenekler.girisKodu, QStringLiteral("Üretimden Mal Giriş"));
    CIstasyonKod->addEntry(uretim::kUretimEmri, QStringLiteral("Üretim Emri"));
    // The placeholder takes either nothing, for order by name alone, or the number column in front
    // of the name.
    SqlQuery q = dm.DbBaglanti.query(QStringLiteral("Select istasyon From tek_pr_istasyon Where coalesce(istasyon, '')<>'' "
                                                    "Order By %1istasyon")
                                         .arg(m_secenekler.istasyonAdSirasi ? QString() : QStringLiteral("istasyonno, ")));
    q.exec();
    QStringList goruldu;
    while (q.next()) {
        const QString ist = q.value(0).toString().trimmed();
        // A station name can occur in several rows of the table. The first one wins, so with
        // sorting by number a station listed as 1 and as 3 appears once, at the place of 1. Names
        // are trimmed before the comparison.
        if (goruldu.contains(ist))
            continue;
        goruldu << ist;
        CIstasyonKod->addEntry(ist, ist);
    }
}

void TUretimRaporFiltresi::ozellikleriDoldur(TDm& dm)
{
    ozellikListeleriniDoldur(dm, CbOk, CbTema, CbSezon, CbKategori);
}

// Enables the inputs of ticked rows and disables the others. It goes through all rows whichever
// box was clicked, so it can be called at any time.
void TUretimRaporFiltresi::chtarihClick()
{
    const QList<QPair<QCheckBox*, QList<QWidget*>>> eslesme{
        {chtarih, {DTarih1, Dtarih2}}, {chbPlanTarih, {EdtPlan1, EdtPlan2}}, {ChCins, {EdtCins}},
        {ChHareketTipi, {CHareketTipi}},
        {ChIstasyon, {CIstasyonKod}},  {ChFasoncu, {EdtFasoncu}},   {ChModelKod, {EdtModelKod}},
        {ChStokKod, {EdtStokKod}},     {ChUretimEmri, {EdtUretimEmri}}, {ChbTema, {CbTema}},
        {ChbSezon, {CbSezon}},         {Chbkategori, {CbKategori}}};
    for (const auto& [kutu, kontroller] : eslesme) {
        if (!kutu)
            continue;
        for (QWidget* w : kontroller) {
            w->setEnabled(kutu->isChecked());
            // The button is found by name: EdtCins loses its first three letters and leads to
            // BtnCins. Renaming such an edit breaks the link without an error, since a name with
            // no matching button is just skipped.
            if (QWidget* b = findChild<QToolButton*>(QStringLiteral("Btn") + w->objectName().mid(3)))
                b->setEnabled(kutu->isChecked());
        }
    }
    for (int i = 0; i < 5; ++i)
        CbOk[i]->setEnabled(chbOk[i]->isChecked());
}

// Whether a box is ticked decides if a field is set, not whether something was entered. A ticked
// box with an empty text gives a set but empty code, for which kodKosulu still writes a condition.
UretimRaporKosulu TUretimRaporFiltresi::kosul() const
{
    UretimRaporKosulu k;
    if (chtarih->isChecked())
        k.tarih = qMakePair(fmt::strToDate(DTarih1->text()), fmt::strToDate(Dtarih2->text()));
    const auto metin = [](QCheckBox* c, QLineEdit* e) {
        return c->isChecked() ? std::optional<QString>(e->text().trimmed()) : std::nullopt;
    };
    k.cins = metin(ChCins, EdtCins);
    k.fasoncu = metin(ChFasoncu, EdtFasoncu);
    k.model = metin(ChModelKod, EdtModelKod);
    k.stok = metin(ChStokKod, EdtStokKod);
    if (ChUretimEmri)
        k.uretimEmri = metin(ChUretimEmri, EdtUretimEmri);
    // a ticked kind list with nothing ticked adds nothing; a station list matches no station
    if (ChHareketTipi && ChHareketTipi->isChecked() && !CHareketTipi->checkedCodes().isEmpty())
        k.hareketTipi = CHareketTipi->checkedCodes();
    // Stays set even when empty, so that istasyonKosulu can tell a ticked box without choices from
    // an unticked one.
    if (ChIstasyon->isChecked())
        k.istasyonlar = CIstasyonKod->checkedCodes();
    for (int i = 0; i < 5; ++i)
        if (chbOk[i]->isChecked())
            k.ozelKodlar[i] = CbOk[i]->checkedCodes();
    // The null test covers rows left out by the listeler option. Their lists stay empty, like
    // those of unticked boxes, and add no condition.
    const auto liste = [](QCheckBox* c, CheckCombo* l, QStringList& out) {
        if (c && c->isChecked())
            out = l->checkedCodes();
    };
    liste(ChbTema, CbTema, k.tema);
    liste(ChbSezon, CbSezon, k.sezon);
    liste(Chbkategori, CbKategori, k.kategori);
    return k;
}

} // namespace talvo
