/*
 * Runs the cutting-job form: it builds the widgets and the line grid, moves a KesimBelgesi between
 * screen and KesimService, and keeps the derived figures current while the user types. belge()
 * turns the screen into a document for saving, and belgeyiGoster() does the reverse for loading
 * and copying. The state glbDurum (Ekle, Degistir, Gozat) decides which actions respond. Line
 * numbers come from SonSiraNo, which has to be reset before another document's lines are shown.
 * AutoEdit marks changes made by code, so that they are neither numbered nor recalculated like
 * user input.
 */
#include "production/Kesim.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "production/UretimBelgesi.h"
#include "shell/BaseForm.h"
#include "shell/EvrakGirisi.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"
#include "core/SqlText.h"
#include "shell/FormAraclari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// Tries the full time format first and then plain hours and minutes, so "08:15" reads as a quarter
// past eight. Text that fits neither gives an invalid QTime, not midnight.
QTime saatOku(const QString& t)
{
    QTime s = QTime::fromString(t.trimmed(), bicim::kSaat);
    if (!s.isValid())
        s = QTime::fromString(t.trimmed(), QStringLiteral("HH:mm"));
    return s;
}

// A blank box counts as 0 and never reaches parseAmount.
double sayi(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() ? 0 : fmt::parseAmount(t);
}

// the line fields that feed the computations
bool hesapAlani(const QString& ad)
{
    // Biyelik is not in this list, so editing it alone starts no recalculation; satirDegisti picks
    // its value up at the next change of one of these three fields.
    return ad.compare(QLatin1String("Kat"), Qt::CaseInsensitive) == 0
           || ad.compare(QLatin1String("IsAdedi"), Qt::CaseInsensitive) == 0
           || ad.compare(QLatin1String("ToplamGramaj"), Qt::CaseInsensitive) == 0;
}

} // namespace

// The table is created before any widget because the grid, its callbacks and the valueChanged
// connection below all refer to it.
TFKesim::TFKesim(QWidget* parent) : TFBaseHareket(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FKesim"));
    setWindowTitle(QStringLiteral("KESIM FORMU"));
    Tag = 132800;
    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* g = new QGridLayout;
    root->addLayout(g);
    const auto etiket = [&](const QString& t, int r, int c) {
        auto* l = new QLabel(QStringLiteral("  ") + t, cxGroupBox2);
        l->setTextFormat(Qt::PlainText);
        g->addWidget(l, r, c);
    };
    Edthareketno = adliEdit(cxGroupBox2, "Edthareketno", 1);
    EdtTarih = adliEdit(cxGroupBox2, "EdtTarih");
    EdtSaat = adliEdit(cxGroupBox2, "EdtSaat");
    EdtSaat->setReadOnly(true);
    EdtModelKod = adliEdit(cxGroupBox2, "EdtModelKod");
    EdtKumas = adliEdit(cxGroupBox2, "EdtKumas");
    EdtBasSaat = adliEdit(cxGroupBox2, "EdtBasSaat");
    EdtBitSaat = adliEdit(cxGroupBox2, "EdtBitSaat");
    EdtToplamSure = adliEdit(cxGroupBox2, "EdtToplamSure");
    EdtPastalSorumlusu = adliEdit(cxGroupBox2, "EdtPastalSorumlusu");
    EdtPastalYardimcisi = adliEdit(cxGroupBox2, "EdtPastalYardimcisi");
    EdtPastalBoyu = adliEdit(cxGroupBox2, "EdtPastalBoyu");
    // The position in this list is what gets stored (pastalBoyuOb), so the order cm, mt, kg must
    // stay as it is. A fourth unit would also need the upper bound 2 in belgeyiGoster raised. The
    // same holds for cbKumasEniOb.
    cbPastalBoyuOb = adliSecim(cxGroupBox2, "cbPastalBoyuOb", {QStringLiteral("cm"), QStringLiteral("mt"), QStringLiteral("kg")});
    EdtAciklama = adliEdit(cxGroupBox2, "EdtAciklama");
    EdtPastalGramaji = adliEdit(cxGroupBox2, "EdtPastalGramaji");
    EdtKumasEni = adliEdit(cxGroupBox2, "EdtKumasEni");
    cbKumasEniOb = adliSecim(cxGroupBox2, "cbKumasEniOb", {QStringLiteral("cm"), QStringLiteral("mt"), QStringLiteral("kg")});
    EdtMalGramaji = adliEdit(cxGroupBox2, "EdtMalGramaji");
    EdtTahminiBiye = adliEdit(cxGroupBox2, "EdtTahminiBiye");
    chbGarni = adliOnay(cxGroupBox2, "chbGarni", QStringLiteral("Garni"));
    EdtGarniHareketNo = adliEdit(cxGroupBox2, "EdtGarniHareketNo");
    // Starts hidden to match the unchecked box; chbGarniClick shows it when the document is marked
    // as garni.
    EdtGarniHareketNo->setVisible(false);
    // Stored by position as well: 0 is the first entry and 1 the second, the range belgeyiGoster
    // clamps to.
    cbDurum = adliSecim(cxGroupBox2, "cbDurum", {QStringLiteral("Açık"), QStringLiteral("Kapalı")});
    const QList<std::tuple<QString, QWidget*, QWidget*>> alanlar{
        {QStringLiteral("Kesim No"), Edthareketno, nullptr},
        {QStringLiteral("Tarih"), EdtTarih, EdtSaat},
        {QStringLiteral("Mod.No"), EdtModelKod, nullptr},
        {QStringLiteral("Kul.Kumaş"), EdtKumas, nullptr},
        {QStringLiteral("Baş.Saat"), EdtBasSaat, nullptr},
        {QStringLiteral("Bit.Saat"), EdtBitSaat, nullptr},
        {QStringLiteral("Toplam Süre"), EdtToplamSure, nullptr},
        {QStringLiteral("Pastal Sorumlusu"), EdtPastalSorumlusu, nullptr},
        {QStringLiteral("Pastal Yardımcısı"), EdtPastalYardimcisi, nullptr},
        {QStringLiteral("Pastal Boyu"), EdtPastalBoyu, cbPastalBoyuOb},
        {QStringLiteral("Kumaş Eni"), EdtKumasEni, cbKumasEniOb},
        {QStringLiteral("Pastal Gramajı"), EdtPastalGramaji, nullptr},
        {QStringLiteral("Mal Gramajı"), EdtMalGramaji, nullptr},
        {QStringLiteral("Tahmini Biye"), EdtTahminiBiye, nullptr},
        {QStringLiteral("Açıklama"), EdtAciklama, nullptr},
        {QStringLiteral("Durum"), cbDurum, nullptr},
    };
    int r = 0;
    for (const auto& [t, w, yan] : alanlar) {
        // Eight fields per block: entries 0 to 7 start at grid column 0, entries 8 to 15 at column
        // 3. Entry 9, for example, gets its label in row 1, column 3, its widget in column 4 and a
        // companion widget, if it has one, in column 5.
        const int col = (r % 8) < 8 && r >= 8 ? 3 : 0;
        const int row = r % 8;
        etiket(t, row, col);
        g->addWidget(w, row, col + 1);
        if (yan)
            g->addWidget(yan, row, col + 2);
        ++r;
    }
    // Row 8 is the first one below the two blocks of eight, so a seventeenth entry in the list
    // above would need another layout.
    g->addWidget(chbGarni, 8, 0);
    g->addWidget(EdtGarniHareketNo, 8, 1);
    for (QLineEdit* e : {EdtToplamSure, EdtPastalGramaji, EdtMalGramaji})
        setTag(e, 0);

    auto* ust = new QHBoxLayout;
    BtnYeniFis = new QToolButton(cxGroupBox2);
    BtnYeniFis->setObjectName(QStringLiteral("BtnYeniFis"));
    BtnYeniFis->setText(QStringLiteral("Hareket Kopyala"));
    setTag(BtnYeniFis, 1);
    BtnKumasci = new QToolButton(cxGroupBox2);
    BtnKumasci->setObjectName(QStringLiteral("BtnKumasci"));
    BtnKumasci->setText(QStringLiteral("Kumaşçı..."));
    ust->addWidget(BtnYeniFis);
    ust->addWidget(BtnKumasci);
    ust->addStretch(1);
    root->addLayout(ust);
    // The order of these addField calls is a contract: belgeyiGoster appends rows as plain value
    // lists matched by position. A field added or moved here must be added or moved there too.
    mt->addField(QStringLiteral("SiraNo"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("Kumasci"));
    mt->addField(QStringLiteral("Renk"));
    for (const char* f : {"Kat", "IsAdedi", "ToplamAdet"})
        mt->addField(QLatin1String(f), QMetaType(QMetaType::Double), bicim::kTam);
    for (const char* f : {"TekGramaj", "ToplamGramaj"})
        mt->addField(QLatin1String(f), QMetaType(QMetaType::Double), bicim::kUcHane);
    for (const char* f : {"Biyelik", "ToplamKesilenKumas"})
        mt->addField(QLatin1String(f), QMetaType(QMetaType::Double), bicim::kIkiHane);
    dbg = new GridView(cxGroupBox2, QStringLiteral("dbg"));
    const QList<std::array<const char*, 3>> kolonlar{
        {"dbgTVSiraNo", "SiraNo", "Sıra"},           {"dbgTVKumasci", "Kumasci", "Kumaşçı"},
        {"dbgTVRenk", "Renk", "Renk"},               {"dbgTVKat", "Kat", "Kat"},
        {"dbgTVIsAdedi", "IsAdedi", "İş Adet"},      {"dbgTVToplamAdet", "ToplamAdet", "Top. Adet"},
        {"dbgTVTekGramaj", "TekGramaj", "Tek Gramaj"}, {"dbgTVToplamGramaj", "ToplamGramaj", "Top. Gramaj"},
        {"dbgTVBiyelik", "Biyelik", "Biyelik"},      {"dbgTVToplamKesilenKumas", "ToplamKesilenKumas", "Top. Kes. Kumaş"}};
    for (const auto& k : kolonlar)
        dbg->addColumn(QLatin1String(k[0]), QLatin1String(k[1]), QString::fromUtf8(k[2]), 90);
    // These columns are filled by code: SiraNo by the new-row defaults, the other three by
    // satirDegisti. A typed value would be overwritten at the next recalculation.
    for (const char* ro : {"dbgTVSiraNo", "dbgTVToplamAdet", "dbgTVTekGramaj", "dbgTVToplamKesilenKumas"})
        dbg->columnByName(QLatin1String(ro))->setReadOnly(true);
    for (const char* s : {"dbgTVKat", "dbgTVToplamAdet", "dbgTVBiyelik", "dbgTVToplamKesilenKumas"})
        dbg->columnByName(QLatin1String(s))->setFooterSum(true);
    dbg->setTable(mt);
    root->addWidget(dbg, 1);
    // Gives a new line zero amounts and the next number: with SonSiraNo at 3 the line gets 4.
    // While AutoEdit is set no number is proposed, since loaded lines bring their own.
    dbg->setNewRowDefaults([this] {
        QVariantMap v;
        for (const char* f : {"Kat", "IsAdedi", "ToplamAdet", "TekGramaj", "ToplamGramaj", "Biyelik", "ToplamKesilenKumas"})
            v.insert(QLatin1String(f), 0.0);
        if (!AutoEdit)
            v.insert(QStringLiteral("SiraNo"), SonSiraNo + 1);
        return v;
    });
    // Decides whether an edited line may be posted. Returning false refuses it, which also stops
    // BtnKaydetClick, because that posts the current line before saving.
    dbg->setRowPoster([this](int row) {
        if (mt->value(row, QStringLiteral("Renk")).toString().trimmed().isEmpty()) {
            Dialogs::showMessage(QStringLiteral("Renk Girişi Zorunludur."));
            return false;
        }
        // The counter moves on only when a line is accepted, so an abandoned new line leaves its
        // number free for the next one. qMax keeps it from falling when an earlier line is edited
        // again.
        SonSiraNo = qMax(SonSiraNo, mt->value(row, QStringLiteral("SiraNo")).toInt());
        return true;
    });
    // Wrapped in guarded because this is a plain connect, unlike the connectGuarded calls below.
    connect(mt, &MemTable::valueChanged, this, [this](int row, int field) { guarded([&] { satirDegisti(row, field); }); });

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(BtnEvrakEkle, &QToolButton::clicked, this, [this] { BtnEvrakEkleClick(); });
    connectGuarded(BtnYeniFis, &QToolButton::clicked, this, [this] { BtnYeniFisClick(); });
    connectGuarded(BtnKumasci, &QToolButton::clicked, this, [this] { dbgTVKumasciPropertiesButtonClick(); });
    gezinmeyiBagla([this](int yon) { Gezin(yon); });
    connectGuarded(Edthareketno, &QLineEdit::editingFinished, this, [this] { EdthareketnoExit(); });
    connectGuarded(aramaDugmesi(Edthareketno, "EdthareketnoButton"), &QAction::triggered, this,
                   [this] { EdthareketnoPropertiesButtonClick(); });
    connectGuarded(aramaDugmesi(EdtGarniHareketNo, "EdtGarniHareketNoButton"), &QAction::triggered, this,
                   [this] { EdtGarniHareketNoPropertiesButtonClick(); });
    connectGuarded(aramaDugmesi(EdtModelKod, "EdtModelKodButton"), &QAction::triggered, this,
                   [this] { EdtModelKodPropertiesButtonClick(); });
    connectGuarded(aramaDugmesi(EdtKumas, "EdtKumasButton"), &QAction::triggered, this, [this] { EdtKumasPropertiesButtonClick(); });
    // editingFinished fires for user input but not for setText, which is why BtnEkleClick and
    // belgeyiGoster call SureHesapla themselves after filling the times.
    connectGuarded(EdtBasSaat, &QLineEdit::editingFinished, this, [this] { SureHesapla(); });
    connectGuarded(EdtBitSaat, &QLineEdit::editingFinished, this, [this] { SureHesapla(); });
    connectGuarded(chbGarni, &QCheckBox::toggled, this, [this] { chbGarniClick(); });
    izgaraDuzeni(dbg, QStringLiteral("Kesim"));
}

TFKesim::~TFKesim()
{
    // The grid is detached from mt first, because both are destroyed later as child objects and
    // the grid must not be left pointing at a deleted table.
    dbg->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

// Builds a service on the shared data module for each call, so the form keeps no service state
// between operations.
KesimService TFKesim::servis() const
{
    return KesimService(*Dm);
}

void TFKesim::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(kSinif, this);
    // The pick list begins with an empty entry, yet a line left without a colour is still refused
    // by the row poster.
    QStringList renkler{QString()};
    renkler << servis().renkler();
    dbg->columnByName(QStringLiteral("dbgTVRenk"))->setPickList(renkler);
    izgaraDuzenleriniOku();
    // The opener can preset DefaultHareketNo to have a document shown at once. Blank text or text
    // that yields no number leaves the form as it opened.
    if (!DefaultHareketNo.trimmed().isEmpty())
        if (const std::optional<qint64> no = uretim::numara(DefaultHareketNo))
            yukle(*no);
}

// Prepares an empty document with a proposed number, the current date and time, and one blank
// line. The number is provisional: BtnKaydetClick shows whatever number kaydet returns.
void TFKesim::BtnEkleClick()
{
    durumaGec(QStringLiteral("Ekle"));
    Edthareketno->setText(Dm->HareketNoOku(KesimService::kSayac));
    EdtTarih->setText(TDm::GetSqlDate().toString(bicim::kTarih));
    // Seconds are cut off, so 14:37:52 becomes 14:37:00. Start and end get the same value, and the
    // user then corrects them.
    const QString simdi = TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00");
    for (QLineEdit* e : {EdtSaat, EdtBasSaat, EdtBitSaat})
        e->setText(simdi);
    SureHesapla();
    cbPastalBoyuOb->setCurrentIndex(0);
    cbKumasEniOb->setCurrentIndex(0);
    cbDurum->setCurrentIndex(0);
    // Must come before insertRow below, so that the first line is numbered 1 and does not continue
    // from the document shown before.
    SonSiraNo = 0;
    // Proposes the two names that BtnKaydetClick wrote to the ini file after the last successful
    // save.
    const IniFile ini(formsIniPath());
    EdtPastalSorumlusu->setText(ini.readString(QStringLiteral("Kesim"), QStringLiteral("PastalSorumlusu")));
    EdtPastalYardimcisi->setText(ini.readString(QStringLiteral("Kesim"), QStringLiteral("PastalYardimcisi")));
    mt->clear();
    dbg->insertRow();
    EdtModelKod->setFocus();
}

// Empties the lines and returns to the idle state. It is also the last step of a deletion and is
// handed to belgeGezin as a callback.
void TFKesim::BtnVazgecClick()
{
    mt->clear();
    durumaGec(QStringLiteral("Bos"));
}

void TFKesim::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    // degisiklikEngeli answers with the reason why a document of this date may not be changed; an
    // empty text means editing can start.
    const QString engel =
        uretim::degisiklikEngeli(*Dm, 0, QString(), QDate::fromString(EdtTarih->text().trimmed(), bicim::kTarih));
    if (!engel.isEmpty()) {
        Dialogs::showMessage(engel);
        return;
    }
    durumaGec(QStringLiteral("Degistir"));
    EdtModelKod->setFocus();
}

// Collects the screen into a document without changing anything. The total duration and the two
// weights in the header are left out because they are derived from other fields and recalculated
// on display.
KesimBelgesi TFKesim::belge() const
{
    KesimBelgesi b;
    // Text that is not a number becomes 0 here.
    b.hareketNo = Edthareketno->text().trimmed().toLongLong();
    b.tarih = QDate::fromString(EdtTarih->text().trimmed(), bicim::kTarih);
    b.saat = saatOku(EdtSaat->text());
    b.basSaat = saatOku(EdtBasSaat->text());
    b.bitSaat = saatOku(EdtBitSaat->text());
    b.modelKod = EdtModelKod->text().trimmed();
    b.kumasKod = EdtKumas->text().trimmed();
    b.pastSorumlusu = EdtPastalSorumlusu->text().trimmed();
    b.pastYardimcisi = EdtPastalYardimcisi->text().trimmed();
    b.aciklama = EdtAciklama->text();
    b.pastalBoyu = sayi(EdtPastalBoyu);
    // An empty selection has index -1 in Qt; it is stored as the first unit.
    b.pastalBoyuOb = qMax(0, cbPastalBoyuOb->currentIndex());
    b.kumasEni = sayi(EdtKumasEni);
    b.kumasEniOb = qMax(0, cbKumasEniOb->currentIndex());
    b.tahminiBiye = sayi(EdtTahminiBiye);
    b.garni = chbGarni->isChecked();
    // The box may still hold a number after the garni mark is removed, since unchecking only hides
    // it. Saving "0" in that case keeps a stale link out of the document.
    b.garniHareketNo = b.garni ? EdtGarniHareketNo->text() : QStringLiteral("0");
    b.durum = qMax(0, cbDurum->currentIndex());
    // Lines follow the rows the grid displays, while agirliklariGoster walks the table itself.
    for (int row : dbg->displayedRows()) {
        KesimSatiri s;
        s.siraNo = mt->value(row, QStringLiteral("SiraNo")).toInt();
        s.kumasci = mt->value(row, QStringLiteral("Kumasci")).toString().trimmed();
        s.renk = mt->value(row, QStringLiteral("Renk")).toString().trimmed();
        s.kat = mt->value(row, QStringLiteral("Kat")).toDouble();
        s.isAdedi = mt->value(row, QStringLiteral("IsAdedi")).toDouble();
        s.toplamAdet = mt->value(row, QStringLiteral("ToplamAdet")).toDouble();
        s.tekGramaj = mt->value(row, QStringLiteral("TekGramaj")).toDouble();
        s.toplamGramaj = mt->value(row, QStringLiteral("ToplamGramaj")).toDouble();
        s.biyelik = mt->value(row, QStringLiteral("Biyelik")).toDouble();
        s.toplamKesilenKumas = mt->value(row, QStringLiteral("ToplamKesilenKumas")).toDouble();
        b.satirlar << s;
    }
    return b;
}

// Saves in a fixed order: post the open line, store the document, show its number, remember the
// names, then let the base class finish and reload. Failure in either of the first two steps
// leaves the form as the user filled it.
void TFKesim::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    // Without this the line still being edited could be missing from belge(), and its colour would
    // not be checked.
    if (!dbg->postRow())
        return;
    KesimBelgesi b;
    qint64 no = 0;
    // Taken before the save, because it tells kaydet whether to insert or update and the base
    // class call further down may change the state.
    const bool yeni = glbDurum == Ekle;
    if (!uretim::calistir(this, mt, [&] {
            b = belge();
            no = servis().kaydet(b, yeni);
        }))
        return;
    KayitHareketNo = no;
    Edthareketno->setText(QString::number(no));
    Dialogs::showMessage(QStringLiteral("Kayıt Başarıyla Tamamlandı!"));
    // The document is already stored here, so remembering the names runs in its own guarded block,
    // apart from the save.
    guarded([&] {
        IniFile ini(formsIniPath());
        ini.writeStrings(QStringLiteral("Kesim"), {{QStringLiteral("PastalSorumlusu"), b.pastSorumlusu},
                                                   {QStringLiteral("PastalYardimcisi"), b.pastYardimcisi}});
    });
    TFBaseHareket::BtnKaydetClick();
    kayitSonrasiOku(no, [&] { yukle(no); });
}

void TFKesim::BtnSilClick()
{
    if (!silinebilir())
        return;
    // Read before the confirmation, so the number deleted is the one on screen when the user
    // pressed the button.
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    if (!silmeOnaylandi())
        return;
    if (!uretim::calistir(this, nullptr, [&] { servis().sil(no); }))
        return;
    // Reached only when the deletion went through; after a failure the document stays on screen.
    BtnVazgecClick();
}

// Fills the screen from a document. With numarasiyla true it shows a stored document under its own
// number; with false it fills a copy and leaves the number already in the box. SonSiraNo is only
// ever raised here, so callers set it to 0 first.
void TFKesim::belgeyiGoster(const KesimBelgesi& b, bool numarasiyla)
{
    // Keeps satirDegisti quiet while rows are added, so the stored amounts appear as saved and are
    // not calculated again.
    AutoEdit = true;
    if (numarasiyla)
        Edthareketno->setText(QString::number(b.hareketNo));
    EdtModelKod->setText(b.modelKod);
    EdtKumas->setText(b.kumasKod);
    EdtTarih->setText(b.tarih.toString(bicim::kTarih));
    if (numarasiyla) {
        // shown as hours and minutes; the copy keeps the full times
        const auto hm = [](const QTime& t) { return t.isValid() ? t.toString(QStringLiteral("HH:mm")) + QStringLiteral(":00") : QString(); };
        // A stored 08:15:42 appears as 08:15:00, and a missing time as an empty box, which
        // SureHesapla skips.
        EdtSaat->setText(hm(b.saat));
        EdtBasSaat->setText(hm(b.basSaat));
        EdtBitSaat->setText(hm(b.bitSaat));
    } else {
        EdtSaat->setText(b.saat.toString(bicim::kSaat));
        EdtBasSaat->setText(b.basSaat.toString(bicim::kSaat));
        EdtBitSaat->setText(b.bitSaat.toString(bicim::kSaat));
    }
    SureHesapla();
    EdtAciklama->setText(b.aciklama);
    EdtPastalSorumlusu->setText(b.pastSorumlusu);
    EdtPastalYardimcisi->setText(b.pastYardimcisi);
    EdtPastalBoyu->setText(fmt::formatFloat(bicim::kIkiHane, b.pastalBoyu));
    // Clamped so that a stored value outside the three units still selects an entry.
    cbPastalBoyuOb->setCurrentIndex(qBound(0, b.pastalBoyuOb, 2));
    EdtKumasEni->setText(fmt::formatFloat(bicim::kIkiHane, b.kumasEni));
    cbKumasEniOb->setCurrentIndex(qBound(0, b.kumasEniOb, 2));
    EdtTahminiBiye->setText(fmt::formatFloat(bicim::kUcHane, b.tahminiBiye));
    chbGarni->setChecked(b.garni);
    EdtGarniHareketNo->setText(b.garni ? b.garniHareketNo : QStringLiteral("0"));
    // Called directly because toggled is emitted only when the check state really changes; loading
    // one garni document after another would send no signal.
    chbGarniClick();
    cbDurum->setCurrentIndex(qBound(0, b.durum, 1));
    mt->beginUpdate();
    mt->clear();
    for (const KesimSatiri& s : b.satirlar) {
        // The values must stand in the order of the addField calls in the constructor.
        mt->appendRow(QVariantList{s.siraNo, s.kumasci, s.renk, s.kat, s.isAdedi, s.toplamAdet, s.tekGramaj,
                                   s.toplamGramaj, s.biyelik, s.toplamKesilenKumas});
        SonSiraNo = qMax(SonSiraNo, s.siraNo);
    }
    mt->endUpdate();
    AutoEdit = false;
    // Row changes were ignored during the fill, so the header weights are worked out once at the
    // end.
    agirliklariGoster();
}

// Looks the document up before touching the screen, so an unknown number leaves fields, lines and
// state as they were.
void TFKesim::KayitOku(qint64 Kart_no)
{
    const std::optional<KesimBelgesi> b = servis().oku(Kart_no);
    if (!b)
        return;
    SonSiraNo = 0;
    belgeyiGoster(*b, true);
    durumaGec(QStringLiteral("Gozat"));
}

// Goes through the entry state with an empty table before showing the document. AutoEdit is set so
// that clearing and switching state do not count as user edits; belgeyiGoster then sets and resets
// it again for its own fill.
void TFKesim::yukle(qint64 no)
{
    AutoEdit = true;
    durumaGec(QStringLiteral("Ekle"));
    mt->clear();
    AutoEdit = false;
    KayitOku(no);
}

void TFKesim::Gezin(int yon)
{
    belgeGezin(yon, servis().numaralar(), Edthareketno->text(), [this] { BtnVazgecClick(); },
               [this](qint64 no) { yukle(no); });
}

// Copies the shown document into a new one. The source is read first, while its number is still in
// the box, and nothing is started if it can no longer be found.
void TFKesim::BtnYeniFisClick()
{
    if (glbDurum != Gozat)
        return;
    const qint64 kaynak = Edthareketno->text().trimmed().toLongLong();
    const std::optional<KesimBelgesi> b = servis().oku(kaynak);
    if (!b)
        return;
    if (!ekleBaslat())
        return;
    // Drops whatever lines the new document began with and restarts the numbering, so only the
    // copied lines remain, with their own numbers.
    mt->clear();
    SonSiraNo = 0;
    belgeyiGoster(*b, false);
    // the copy is a new document: it starts open and as its own main document unless chosen
}

void TFKesim::BtnEvrakEkleClick()
{
    if (glbDurum != Gozat)
        return;
    evrakGirisiAc(this, Edthareketno->text().trimmed(), QStringLiteral("KESIM"), QStringLiteral("Kesim"));
}

// Prints and previews one document with the given template. The result is false only when the
// template file is not found, which callers take as a signal to stop.
bool TFKesim::onizle(const QString& sablon, qint64 no)
{
    const QString dosya = TFOnizleme::sablonDosyasi(sablon);
    if (dosya.isEmpty())
        return false;
    MemTable veri;
    servis().yazdirmaVerisi(no, veri);
    TFOnizleme onizleme(this);
    report::Report& r = onizleme.frxReport1;
    r.load(dosya);
    r.setDataset(QStringLiteral("QKesim"), veri);
    r.prepare();
    onizleme.Tip = sablon;
    onizleme.HareketNo = int(no);
    // With a default printer set, the report goes there first and the preview opens afterwards;
    // otherwise there is only the preview.
    const QString yazici = userPrefs().VarsayilanYazici;
    if (!yazici.isEmpty())
        TFOnizleme::yazici()(r, yazici, false, this);
    TFOnizleme::gosterici()(onizleme);
    return true;
}

void TFKesim::BtnYazdirClick()
{
    if (glbDurum != Gozat)
        return;
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    try {
        // Only a main document continues to its linked garni documents; a garni document prints
        // alone. A missing main template ends the run as well.
        if (!onizle(QStringLiteral("Kesim"), no) || chbGarni->isChecked())
            return;
        const QList<qint64> garniler = servis().garniBelgeleri(no);
        for (qint64 g : garniler)
            if (!onizle(QStringLiteral("KesimGarni"), g))
                return;
    } catch (const Abort&) {
        // Abort is passed on unchanged and not reported as a failed print.
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("Yazdırma Tamamlanamadı!"), e);
    }
}

// Typing the number of an existing document while adding opens that document in browse state. A
// number not found stays in the box for the new document.
void TFKesim::EdthareketnoExit()
{
    if (glbDurum != Ekle || Edthareketno->text().trimmed().isEmpty())
        return;
    bool ok = false;
    const qint64 no = Edthareketno->text().trimmed().toLongLong(&ok);
    if (ok && servis().oku(no))
        KayitOku(no);
}

void TFKesim::EdthareketnoPropertiesButtonClick()
{
    if (glbDurum != Ekle)
        return;
    if (uretim::ara(*Dm, objectName() + QStringLiteral(".Edthareketno"),
                    QStringLiteral("Select HareketNo, Tarih, Aciklama From tek_hr_baskesim"), QStringLiteral("HareketNo"),
                    QStringLiteral("100,150,150,20"))) {
        Edthareketno->setText(Dm->gvListeleReturn1);
        KayitOku(Dm->gvListeleReturn1.toLongLong());
    }
}

void TFKesim::EdtGarniHareketNoPropertiesButtonClick()
{
    // Open only while adding, unlike the model and fabric searches, which also work while changing
    // a document.
    if (glbDurum != Ekle)
        return;
    if (uretim::ara(*Dm, objectName() + QStringLiteral(".EdtGarniHareketNo"),
                    QStringLiteral("Select HareketNo, Tarih, Aciklama From tek_hr_baskesim"), QStringLiteral("HareketNo"),
                    QStringLiteral("100,150,150,20")))
        EdtGarniHareketNo->setText(Dm->gvListeleReturn1);
}

namespace {
// The kinds whose flag list holds "1", as a bound-free IN list of quoted codes; empty when none.
QString cinsKosulu(const QStringList& kodlar, const QStringList& bayraklar, const QString& kolon)
{
    QStringList secilen;
    // Codes and flags are parallel lists matched by index; stopping at the shorter one avoids
    // reading past its end. Codes A, B, C with flags 1, 0, 1 select A and C.
    for (int i = 0; i < kodlar.size() && i < bayraklar.size(); ++i)
        if (bayraklar.at(i) == QLatin1String("1"))
            secilen << sqlQuote(kodlar.at(i));
    // With no kind flagged the condition disappears, so the search then lists every kind, not
    // none. Passing both values to one arg call fills the placeholders in a single pass, so a
    // percent sign inside a code is not taken for a placeholder.
    return secilen.isEmpty() ? QString() : QStringLiteral(" and %1 in (%2)").arg(kolon, secilen.join(QLatin1Char(',')));
}
} // namespace

void TFKesim::EdtModelKodPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // Models are limited to kinds flagged in SLCinsList_FlgSatilabilir; the fabric search reads
    // the same table but uses SLCinsList_FlgAlinabilir.
    const QString kosul = cinsKosulu(Dm->SLCinsList_Kod, Dm->SLCinsList_FlgSatilabilir, QStringLiteral("CINSKOD"));
    if (uretim::ara(*Dm, objectName() + QStringLiteral(".EdtModelKod"),
                    QStringLiteral("Select ModelKod, Unvan From sss_kr_modelkart Where Aktif=1%1").arg(kosul),
                    QStringLiteral("ModelKod"), QStringLiteral("50,120")))
        EdtModelKod->setText(Dm->gvListeleReturn1);
}

void TFKesim::EdtKumasPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString kosul = cinsKosulu(Dm->SLCinsList_Kod, Dm->SLCinsList_FlgAlinabilir, QStringLiteral("CINSKOD"));
    if (uretim::ara(*Dm, objectName() + QStringLiteral(".EdtKumas"),
                    QStringLiteral("Select ModelKod, Unvan From sss_kr_modelkart Where Aktif=1%1").arg(kosul),
                    QStringLiteral("ModelKod"), QStringLiteral("50,120")))
        EdtKumas->setText(Dm->gvListeleReturn1);
}

void TFKesim::dbgTVKumasciPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    const QString kosul = cinsKosulu(Dm->SLCinsList_Kod, Dm->SLCinsList_FlgAlinabilir, QStringLiteral("CINSKOD"));
    // The condition starts with "and", so the constant 1=1 gives it something to follow and keeps
    // the query valid when it is empty.
    uretim::araSatira(*Dm, objectName() + QStringLiteral(".dbgTVKumasci"),
                      QStringLiteral("Select StokKod, Unvan From SSS_KR_STOKKART Where 1=1%1").arg(kosul),
                      QStringLiteral("StokKod"), QStringLiteral("100,150"), dbg, QStringLiteral("Kumasci"));
}

// Recalculates the total time only when both ends are filled in. An empty box or an untouched
// input mask leaves the previous duration standing.
void TFKesim::SureHesapla()
{
    const QString bas = EdtBasSaat->text().trimmed(), bit = EdtBitSaat->text().trimmed();
    if (bas.isEmpty() || bit.isEmpty() || bas == QLatin1String("__:__:__") || bit == QLatin1String("__:__:__"))
        return;
    EdtToplamSure->setText(KesimService::sure(saatOku(bas), saatOku(bit)));
}

void TFKesim::chbGarniClick()
{
    EdtGarniHareketNo->setVisible(chbGarni->isChecked());
}

// Recalculates a line after the user changes one of its input fields, then refreshes the header
// weights.
void TFKesim::satirDegisti(int row, int field)
{
    // The setValue calls below change the same table and would lead back into this method;
    // m_hesapta breaks that loop.
    if (m_hesapta || AutoEdit)
        return;
    const QString ad = mt->field(field).name;
    if (!hesapAlani(ad))
        return;
    m_hesapta = true;
    // Clears the flag on every way out, exceptions included; left set, it would switch off
    // recalculation for the rest of the form's life.
    const auto son = qScopeGuard([this] { m_hesapta = false; });
    const bool katAdet = ad.compare(QLatin1String("ToplamGramaj"), Qt::CaseInsensitive) != 0;
    // A negative layer or piece count is set to 0 before the values are read below, so entering -5
    // calculates with 0. ToplamGramaj is not checked.
    if (katAdet && mt->value(row, field).toDouble() < 0) {
        mt->setValue(row, field, 0.0);
        Dialogs::showMessage(QStringLiteral("Kat ve İş Adedi Negatif Olamaz!"));
    }
    KesimSatiri s;
    s.kat = mt->value(row, QStringLiteral("Kat")).toDouble();
    s.isAdedi = mt->value(row, QStringLiteral("IsAdedi")).toDouble();
    s.toplamGramaj = mt->value(row, QStringLiteral("ToplamGramaj")).toDouble();
    s.biyelik = mt->value(row, QStringLiteral("Biyelik")).toDouble();
    // katAdet tells the service whether a count or the total weight was edited. Biyelik goes in as
    // well as out, so the current value is available to the calculation.
    KesimService::satirHesapla(s, sayi(EdtTahminiBiye), katAdet);
    mt->setValue(row, QStringLiteral("ToplamAdet"), s.toplamAdet);
    mt->setValue(row, QStringLiteral("TekGramaj"), s.tekGramaj);
    mt->setValue(row, QStringLiteral("Biyelik"), s.biyelik);
    mt->setValue(row, QStringLiteral("ToplamKesilenKumas"), s.toplamKesilenKumas);
    agirliklariGoster();
}

// Derives both header weights from all lines in the table. Only the three values set here are
// filled in, so KesimService::agirliklar must not come to depend on another line field without
// this loop supplying it.
void TFKesim::agirliklariGoster()
{
    QList<KesimSatiri> satirlar;
    for (int r = 0; r < mt->rowCount(); ++r) {
        KesimSatiri s;
        s.kat = mt->value(r, QStringLiteral("Kat")).toDouble();
        s.toplamAdet = mt->value(r, QStringLiteral("ToplamAdet")).toDouble();
        s.toplamKesilenKumas = mt->value(r, QStringLiteral("ToplamKesilenKumas")).toDouble();
        satirlar << s;
    }
    const KesimAgirliklari a = KesimService::agirliklar(satirlar);
    EdtMalGramaji->setText(fmt::formatFloat(bicim::kUcHane, a.malGramaji));
    EdtPastalGramaji->setText(fmt::formatFloat(bicim::kUcHane, a.pastGramaji));
}

} // namespace talvo
