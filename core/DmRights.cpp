// Form rights (which screens a user may open and change) and card rights (which
// warehouses, accounts, price lists ... a user may see), with the one administrator rule.
#include "core/Dm.h"
#include "core/SqlText.h"
#include "platform/Settings.h"

#include <array>

namespace talvo {

namespace {

// Decides which forms and cards a user may use and writes the matching SQL conditions. FillYetki
// and FillKartYetkiList load rights into lists; the GetYetki and Filtre methods read only those
// lists, so the lists must be filled first and again after a change. YetkisiVarmi, KartYetkim and
// KartYetkiVarMi ask the database about the user they are given. IsAdmin overrides the stored
// rights in these checks, and kKinds ties each kind word to its columns and list.
const QString kGranted = QStringLiteral("1");

// Describes one kind of card, so that loading, checking and granting share the same code and a new
// kind needs a row in the table rather than new branches.
struct CardKind {
    const char* word;         // kartyetkileri.tip
    const char* rootColumn;   // kullanici flag that admits every card of the kind
    const char* column;       // column named in the database condition
    int TDm::*root;
    // A member pointer, so FillKartYetkiList can clear and fill the right list without a branch
    // per kind.
    QStringList TDm::*cards;
};

// The one whitelist of kinds: root columns and condition columns come only from here.
const std::array<CardKind, 9> kKinds{{
    {"DEPO", "deporoot", "depokod", &TDm::DepoRoot, &TDm::SLDepoKartYetki},
    {"KASA", "kasaroot", "hesapno", &TDm::KasaRoot, &TDm::SLKasaKartYetki},
    {"BANKA", "bankaroot", "hesapno", &TDm::BankaRoot, &TDm::SLBankaKartYetki},
    {"CEK", "cekroot", "hesapno", &TDm::CekRoot, &TDm::SLCekKartYetki},
    {"KEBIR", "kebirroot", "hesapno", &TDm::KebirRoot, &TDm::SLKebirKartYetki},
    {"MUSTERI", "musteriroot", "kartno", &TDm::MusteriRoot, &TDm::SLMusteriKartYetki},
    {"SATICI", "saticiroot", "kartno", &TDm::SaticiRoot, &TDm::SLSaticiKartYetki},
    {"FIYATLISTESI", "fiyatlistesiroot", "listeno", &TDm::FiyatListesiRoot, &TDm::SLFiyatListesiYetki},
    {"POSCIHAZI", "poscihaziroot", "hesapno", &TDm::PosCihaziRoot, &TDm::SLPosCihaziYetki},
}};

// Kind words stored in the table are the upper-case words, matched exactly.
const CardKind* storedKind(const QString& tip)
{
    // A stored "Depo" finds nothing here, and FillKartYetkiList then skips the row.
    for (const CardKind& k : kKinds)
        if (tip == QLatin1String(k.word))
            return &k;
    return nullptr;
}

// Kind words passed by screens are matched regardless of letter case.
const CardKind& kindOf(const QString& pTip)
{
    // An unknown word throws instead of falling back to some kind, so no query is built without a
    // known column.
    for (const CardKind& k : kKinds)
        if (pTip.compare(QLatin1String(k.word), Qt::CaseInsensitive) == 0)
            return k;
    throw Error(QStringLiteral("Bilinmeyen kart tipi: \"%1\"").arg(pTip));
}

// Shared shape of the list filters: " or k='c'" per card, leading " or" cut, in brackets.
QString orTerms(const QString& k, const QStringList& cards, bool withEmptyCard, bool withKapali,
                const QString& nothingBody)
{
    // Cards D1 and D2 on depokod build " or depokod='D1' or depokod='D2'"; cutting three
    // characters leaves a condition that starts at the first card. The brackets keep the "or"
    // terms together when the caller joins them with "and".
    QString body;
    for (const QString& c : cards)
        body += QStringLiteral(" or ") + k + QLatin1Char('=') + sqlQuote(c);
    // Also admits rows whose card column is the empty text. With this flag on, the body has at
    // least one term, so nothingBody is not used.
    if (withEmptyCard)
        body += QStringLiteral(" or ") + k + QLatin1Char('=') + sqlQuote(QString());
    if (withKapali)
        body += QStringLiteral(" or ") + k + QLatin1Char('=') + sqlQuote(QStringLiteral("KAPALI"));
    body = body.isEmpty() ? nothingBody : body.mid(3);
    return QLatin1Char('(') + body + QLatin1Char(')');
}

const QString kAll = QStringLiteral(" (1=1) ");

} // namespace

// ---- form rights ----------------------------------------------------------------

bool TDm::IsAdmin(const QString& kullanici) const
{
    // Both must hold: the privilege is switched on and the name equals the configured one, letter
    // case included.
    return YoneticiAyricaligi && kullanici == InstallSettings::instance().administrator();
}

// Reads the table at each call, so a changed right counts at once, unlike in the cached
// GetYetkiList. No row means no right.
bool TDm::YetkisiVarmi(const QString& KullaniciAdi, int Tag)
{
    if (IsAdmin(KullaniciAdi))
        return true;
    const QVariant v =
        DbBaglanti.scalar(QStringLiteral("Select yetki From yetkiler Where kullaniciadi=:KullaniciAdi and formno=:FormNo"),
                          {{QStringLiteral("KullaniciAdi"), KullaniciAdi}, {QStringLiteral("FormNo"), Tag}});
    return v.toString() == kGranted;
}

// Fills five lists in step: one position is one form in all of them, so every row must append to
// each list.
void TDm::FillYetki()
{
    SLYetki_FormKod.clear();
    SLYetki_Yetki.clear();
    SLYetki_Ekleme.clear();
    SLYetki_Silme.clear();
    SLYetki_Duzeltme.clear();
    // Only forms that have a row are marked here; the getters test IsAdmin themselves because an
    // administrator may have no row for a form.
    const bool admin = IsAdmin(glbKullaniciAdi);
    SqlQuery q = DbBaglanti.query(
        QStringLiteral("Select ekleme,silme,duzeltme,Yetki,FormNo From Yetkiler Where KullaniciAdi=:KullaniciAdi "));
    q.bind(QStringLiteral("KullaniciAdi"), glbKullaniciAdi).exec();
    while (q.next()) {
        SLYetki_FormKod << q.value(4).toString();
        SLYetki_Yetki << (admin ? kGranted : q.value(3).toString());
        SLYetki_Ekleme << (admin ? kGranted : q.value(0).toString());
        SLYetki_Silme << (admin ? kGranted : q.value(1).toString());
        SLYetki_Duzeltme << (admin ? kGranted : q.value(2).toString());
    }
}

namespace {
// The first cached row of the form number decides; a missing one denies.
bool cachedRight(const QStringList& formKod, const QStringList& rights, int pFormKod)
{
    // Form numbers are cached as text, so the number is turned into text before the search.
    const qsizetype i = formKod.indexOf(QString::number(pFormKod));
    return i >= 0 && rights.value(i) == kGranted;
}
} // namespace

// The four getters differ only in the list they read, and an administrator passes even before
// FillYetki has run.
bool TDm::GetYetkiList(int pFormKod) const
{
    return IsAdmin(glbKullaniciAdi) || cachedRight(SLYetki_FormKod, SLYetki_Yetki, pFormKod);
}

bool TDm::GetYetkiEklemeList(int pFormKod) const
{
    return IsAdmin(glbKullaniciAdi) || cachedRight(SLYetki_FormKod, SLYetki_Ekleme, pFormKod);
}

bool TDm::GetYetkiSilmeList(int pFormKod) const
{
    return IsAdmin(glbKullaniciAdi) || cachedRight(SLYetki_FormKod, SLYetki_Silme, pFormKod);
}

bool TDm::GetYetkiDuzeltmeList(int pFormKod) const
{
    return IsAdmin(glbKullaniciAdi) || cachedRight(SLYetki_FormKod, SLYetki_Duzeltme, pFormKod);
}

// ---- card rights ----------------------------------------------------------------

void TDm::FillKartYetkiList(const QString& pKullaniciAdi)
{
    // Empties the lists of all kinds first, so nothing of a previously loaded user stays behind.
    for (const CardKind& k : kKinds)
        (this->*k.cards).clear();
    // ordered so the filter texts do not depend on the table's storage order
    SqlQuery q = DbBaglanti.query(QStringLiteral(
        "Select KartNo,tip from kartYetkileri where kullaniciAdi=:KullaniciAdi and yetki=1 order by KartNo"));
    q.bind(QStringLiteral("KullaniciAdi"), pKullaniciAdi).exec();
    while (q.next()) {
        const QString kartNo = q.value(0).toString();
        const CardKind* kind = storedKind(q.value(1).toString());
        if (!kind)
            continue;
        // only detail accounts of the chart of accounts are cash desks and banks
        const QString word = QLatin1String(kind->word);
        // The length is taken after noktasil and trimming: nine characters are skipped, ten are
        // kept. Other kinds have no such limit.
        if ((word == QLatin1String("KASA") || word == QLatin1String("BANKA")) && noktasil(kartNo).trimmed().size() < 10)
            continue;
        (this->*kind->cards) << kartNo;
    }
}

// Without any permitted card the condition is false for every row, so the user sees no warehouse
// rather than all of them.
QString TDm::GetDepoKartFiltre(const QString& pKartName) const
{
    // The column name goes into the SQL as text, so it passes through sqlIdentifier before
    // anything else, for administrators too.
    const QString k = sqlIdentifier(pKartName);
    if (DepoRoot == 1 || IsAdmin(glbKullaniciAdi))
        return kAll;
    return orTerms(k, SLDepoKartYetki, false, false, QStringLiteral(" (1=0) "));
}

// Like the warehouse filter it adds no empty card, so an empty list admits nothing.
QString TDm::GetCekKartFiltre(const QString& pKartName) const
{
    const QString k = sqlIdentifier(pKartName);
    if (CekRoot == 1 || IsAdmin(glbKullaniciAdi))
        return kAll;
    return orTerms(k, SLCekKartYetki, false, false, QStringLiteral(" 1=0 "));
}

// The empty card is admitted besides the permitted ones, so a user without any cash desk still
// gets the rows that name none. The bank, ledger, price list and POS filters below work the same
// way.
QString TDm::GetKasaKartFiltre(const QString& pKartName) const
{
    const QString k = sqlIdentifier(pKartName);
    if (KasaRoot == 1 || IsAdmin(glbKullaniciAdi))
        return kAll;
    return orTerms(k, SLKasaKartYetki, true, false, QString());
}

QString TDm::GetBankaKartFiltre(const QString& pKartName) const
{
    const QString k = sqlIdentifier(pKartName);
    if (BankaRoot == 1 || IsAdmin(glbKullaniciAdi))
        return kAll;
    return orTerms(k, SLBankaKartYetki, true, false, QString());
}

// Uses the KEBIR rights; there is no kind of its own for this filter.
QString TDm::GetMahsupKartFiltre(const QString& pKartName) const
{
    const QString k = sqlIdentifier(pKartName);
    if (KebirRoot == 1 || IsAdmin(glbKullaniciAdi))
        return kAll;
    return orTerms(k, SLKebirKartYetki, true, false, QString());
}

QString TDm::GetFiyatListesiKartFiltre(const QString& pKartName) const
{
    const QString k = sqlIdentifier(pKartName);
    if (FiyatListesiRoot == 1 || IsAdmin(glbKullaniciAdi))
        return kAll;
    return orTerms(k, SLFiyatListesiYetki, true, false, QString());
}

QString TDm::GetPosCihaziKartFiltre(const QString& pKartName) const
{
    const QString k = sqlIdentifier(pKartName);
    if (PosCihaziRoot == 1 || IsAdmin(glbKullaniciAdi))
        return kAll;
    return orTerms(k, SLPosCihaziYetki, true, false, QString());
}

// Customers and suppliers share one column, so a full right to one kind cannot be "1=1": that
// would admit the other kind too. It is written as a prefix test instead, S for suppliers, M or P
// for customers.
QString TDm::GetCariKartFiltre(const QString& pKartName) const
{
    const QString k = sqlIdentifier(pKartName);
    if (IsAdmin(glbKullaniciAdi))
        return QStringLiteral("(1=1)");
    const QString satici = SaticiRoot == 1
        ? QLatin1Char('(') + k + QStringLiteral(" like ") + sqlQuote(QStringLiteral("S%")) + QLatin1Char(')')
        : orTerms(k, SLSaticiKartYetki, true, true, QString());
    const QString musteri = MusteriRoot == 1
        ? QLatin1Char('(') + k + QStringLiteral(" like ") + sqlQuote(QStringLiteral("M%")) + QStringLiteral(" or ") + k
              + QStringLiteral(" = ") + sqlQuote(QStringLiteral("KAPALI")) + QStringLiteral(" or ") + k
              + QStringLiteral(" like ") + sqlQuote(QStringLiteral("P%")) + QLatin1Char(')')
        : orTerms(k, SLMusteriKartYetki, true, true, QString());
    // A row passes when either half admits it. With SaticiRoot 1 and the one customer card M1, the
    // halves are M1, the empty card or KAPALI, and anything starting with S.
    return QLatin1Char('(') + musteri + QStringLiteral(" or ") + satici + QLatin1Char(')');
}

// Builds the condition from the database for any user, on the column fixed by the kind instead of
// one named by the caller. Where the cached filters stay narrow for a user without cards, this one
// opens fully.
QString TDm::KartYetkim(const QString& pKullanici, const QString& pTip)
{
    const CardKind& kind = kindOf(pTip);
    const QString all = QStringLiteral("(1=1)");
    if (IsAdmin(pKullanici))
        return all;
    // A column name cannot be a bound parameter, so it is put into the text; it comes from kKinds,
    // while the user name stays bound.
    const QVariant root = DbBaglanti.scalar(
        QStringLiteral("Select %1 From kullanici Where kullaniciadi=:kullaniciadi").arg(QLatin1String(kind.rootColumn)),
        {{QStringLiteral("kullaniciadi"), pKullanici}});
    if (root.toInt() == 1)
        return all;

    SqlQuery q = DbBaglanti.query(QStringLiteral("Select kartno From kartyetkileri Where kullaniciadi=:kullaniciadi "
                                                 "and tip=:tip and yetki=1 order by kartno"));
    q.bind(QStringLiteral("kullaniciadi"), pKullanici).bind(QStringLiteral("tip"), QString::fromLatin1(kind.word)).exec();
    // POS devices are matched by kartno instead of hesapno when this setting is on; other kinds
    // ignore it.
    const bool kartNo = PosCihaziKartNoIle && QLatin1String(kind.word) == QLatin1String("POSCIHAZI");
    const QLatin1String column = kartNo ? QLatin1String("kartno") : QLatin1String(kind.column);
    QString body;
    while (q.next())
        body += QStringLiteral(" or ") + column + QStringLiteral(" =") + sqlQuote(q.value(0).toString());
    // no configured card means no restriction here
    if (body.isEmpty())
        return all;
    return QLatin1Char('(') + body.mid(3) + QLatin1Char(')');
}

// Answers 1 or 0 for a single card. Unlike in KartYetkim, a user with no configured cards gets 0
// here.
int TDm::KartYetkiVarMi(const QString& pKullanici, const QString& pTip, const QString& pKartNo)
{
    const CardKind& kind = kindOf(pTip);
    if (IsAdmin(pKullanici))
        return 1;
    const QVariant root = DbBaglanti.scalar(
        QStringLiteral("Select %1 From kullanici Where kullaniciadi=:kullaniciadi").arg(QLatin1String(kind.rootColumn)),
        {{QStringLiteral("kullaniciadi"), pKullanici}});
    // A user without a kullanici row reads as 0 and goes on to the card's own row.
    if (root.toInt() == 1)
        return 1;
    const QVariant n = DbBaglanti.scalar(QStringLiteral("Select count(*) From kartyetkileri Where kullaniciadi=:kullaniciadi "
                                                        "and tip=:tip and kartno=:kartno and yetki=1"),
                                         {{QStringLiteral("kullaniciadi"), pKullanici},
                                          {QStringLiteral("tip"), QString::fromLatin1(kind.word)},
                                          {QStringLiteral("kartno"), pKartNo}});
    return n.toInt() > 0 ? 1 : 0;
}

// Gives the current user the right to a card being saved. The cached lists are not touched, so the
// filters admit the card only after FillKartYetkiList runs again.
void TDm::KartYetkilendirme(const QString& pTip, const QString& pKartNo)
{
    const CardKind& kind = kindOf(pTip);
    // the right belongs to the card's own save: outside it a failed save would leave it behind
    if (!DbWrite.inTransaction())
        throw Error(QStringLiteral("Kart yetkisi yalnızca kaydın yazma işlemi içinde verilebilir."));
    // Stores the table's own upper-case word, not the caller's spelling, because storedKind
    // matches exactly when the rights are loaded.
    const QVariantMap key{{QStringLiteral("tip"), QString::fromLatin1(kind.word)},
                          {QStringLiteral("kartno"), pKartNo},
                          {QStringLiteral("kullaniciadi"), glbKullaniciAdi}};
    // Deleting first keeps one row per user and card when a card is saved again, and replaces a
    // row that held a refusal.
    DbWrite.exec(QStringLiteral(" delete from kartyetkileri where tip=:tip and kartno=:kartno and kullaniciadi=:kullaniciadi "),
                 key);
    QVariantMap row = key;
    row.insert(QStringLiteral("yetki"), 1);
    DbWrite.exec(QStringLiteral(" insert into kartyetkileri(tip,kartno,kullaniciadi,yetki) "
                                "values(:tip,:kartno,:kullaniciadi,:yetki) "),
                 row);
}

// Hides the card field and its labels when the user has nothing to choose. Only DEPO and KASA are
// handled; for other kinds everything stays visible.
void TDm::setKartVisibleAndValue(QLineEdit* edit, const QString& pTIP, QWidget* lbl_kartname, QWidget* lbl_kartinfo)
{
    // Any of the three widgets may be null and is then passed over.
    const auto show = [&](bool visible) {
        for (QWidget* w : {static_cast<QWidget*>(edit), lbl_kartname, lbl_kartinfo})
            if (w)
                w->setVisible(visible);
    };
    const bool depo = pTIP.compare(QLatin1String("DEPO"), Qt::CaseInsensitive) == 0;
    const bool kasa = pTIP.compare(QLatin1String("KASA"), Qt::CaseInsensitive) == 0;
    // Must come before the list test: a user with the full right may also have exactly one card
    // listed and would otherwise be tied to it.
    if (IsAdmin(glbKullaniciAdi) || (depo && DepoRoot == 1) || (kasa && KasaRoot == 1)) {
        show(true);
        return;
    }
    // With no card or several, the field stays visible and its text is left as it was.
    const QStringList* only = depo ? &SLDepoKartYetki : kasa ? &SLKasaKartYetki : nullptr;
    if (only && only->size() == 1) {
        // the one permitted card needs no choice
        if (edit)
            edit->setText(only->first());
        show(false);
        return;
    }
    show(true);
}

} // namespace talvo
