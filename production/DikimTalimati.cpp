/*
 * Builds and drives the editing form for a model's sewing instruction, moving values between
 * widgets, three in-memory grid tables and DikimTalimatiService. The constructor creates and wires
 * the widgets, and FormShow then either starts a new instruction or loads the preset one. Loading
 * is a two-step path: BtnEkleClick resets the form and fills the measurement and size rows, then
 * KayitOku marks and overwrites those rows with stored values, so the order must hold. glbDurum
 * decides which actions respond: Ekle, Degistir or Gozat. Saving collects the widgets and tables
 * into one DikimKaydi and reloads the stored result through yukle.
 */
#include "production/DikimTalimati.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "core/ResimServisi.h"
#include "core/Sorgu.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "products/BakimSimgeleri.h"
#include "products/BedenGiris.h"
#include "products/VaryantGiris.h"
#include "products/YTKalipSecim.h"
#include "production/UretimBelgesi.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "shell/Screens.h"
#include "production/ResimKutusu.h"
#include "shell/FormAraclari.h"

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// The height limit keeps a multi-line field from stretching its row in the field grid, where it
// shares the layout with single-line edits.
QPlainTextEdit* memo(QWidget* parent, const char* name)
{
    auto* m = new QPlainTextEdit(parent);
    m->setObjectName(QLatin1String(name));
    m->setMaximumHeight(70);
    return m;
}

// Lets callers treat single-line and multi-line fields alike, which is why metinAlanlari can hold
// plain QWidget pointers. A widget of another type yields an empty string without an error, so a
// new kind of field needs its own branch here and in metinYaz.
QString metinOf(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return m->toPlainText();
    return QString();
}

// The counterpart of metinOf: a widget that is neither kind of text field is skipped silently.
// Setting text this way does not emit editingFinished, so the exit handlers of EdtAsorti and
// EdtYikama do not run by themselves after it.
void metinYaz(QWidget* w, const QString& t)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(t);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(t);
}

} // namespace

// Returns a reference to one function shared by all instances, so assigning to the result replaces
// how the sheet is shown from then on. The default looks up TFOnizleme::gosterici() at each call
// rather than once, so a later replacement there is honoured too.
std::function<void(TFOnizleme&)>& TFDikimTalimati::sayfaGosterici()
{
    static std::function<void(TFOnizleme&)> f = [](TFOnizleme& o) { TFOnizleme::gosterici()(o); };
    return f;
}

// The three tables are owned by unique_ptr members; the public pointers mt, mtVaryant and mtAsorti
// set below are only aliases of them and must not be deleted.
TFDikimTalimati::TFDikimTalimati(QWidget* parent)
    : TFBaseHareket(parent), m_mt(std::make_unique<MemTable>()), m_mtVaryant(std::make_unique<MemTable>()),
      m_mtAsorti(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FDikimTalimati"));
    setWindowTitle(QStringLiteral("DİKİM TALİMATI"));
    Tag = 151400;
    auto* root = new QVBoxLayout(cxGroupBox2);
    auto* ust = new QHBoxLayout;
    root->addLayout(ust);
    auto* g = new QGridLayout;
    ust->addLayout(g, 3);
    // each edit made and captioned from one row; the time stands beside the date, uncaptioned
    struct Alan {
        // Address of the class's pointer member, so that the loop below can store the newly made
        // edit in it.
        QLineEdit** edit;
        const char* ad;
        const char* etiket;
        int tag = 0;
    };
    const Alan kenarlar[] = {
        {&Edthareketno, "Edthareketno", "Hareket No", 1},
        {&EdtTarih, "EdtTarih", "Tarih"},
        {&EdtSaat, "EdtSaat", nullptr},
        {&EdtModelKod, "EdtModelKod", "ModelKod", 2},
        {&EdtTedarikci, "EdtTedarikci", "Tedarikçi"},
        {&EdtKumasCinsi, "EdtKumasCinsi", "Kumaş/İplik Cinsi"},
        {&EdtOrder, "EdtOrder", "Order/İçerik"},
        {&EdtMakNo, "EdtMakNo", "Mak. No"},
        {&EdtGramaj, "EdtGramaj", "Gramaj"},
        {&EdtDakika, "EdtDakika", "Dakika"},
        {&EdtSezon, "EdtSezon", "Sezon"},
        {&EdtFasonFiyati, "EdtFasonFiyati", "Fason Fiyatı"},
        {&EdtAdet, "EdtAdet", "Adet"},
        {&EdtPastalEni, "EdtPastalEni", "Pastal Eni"},
        {&EdtPastalBoyu, "EdtPastalBoyu", "Pastal Boyu"},
        {&EdtManset, "EdtManset", "Manşet"},
        {&EdtMusteri, "EdtMusteri", "Müşteri"},
        {&EdtMarka, "EdtMarka", "Marka"},
        {&EdtSipTarih, "EdtSipTarih", "Sipariş Tarihi"},
        {&EdtTerTarih, "EdtTerTarih", "Termin Tarihi"},
        {&EdtAsorti, "EdtAsorti", "Asorti Kalıbı"},
        {&EdtYikama, "EdtYikama", "Yıkama Talimatı"},
    };
    QList<std::pair<QString, QWidget*>> alanlar;
    for (const Alan& a : kenarlar) {
        *a.edit = adliEdit(cxGroupBox2, a.ad, a.tag);
        // A null caption, as for EdtSaat, becomes an empty QString, so the field still takes its
        // place in the grid with a blank label.
        alanlar.append({QString::fromUtf8(a.etiket), *a.edit});
    }
    mmDikimTalimati = memo(cxGroupBox2, "mmDikimTalimati");
    mmAciklama = memo(cxGroupBox2, "mmAciklama");
    mmNot1 = memo(cxGroupBox2, "mmNot1");
    // the washing template's symbols drawn as care-symbol glyphs
    LbSimge = new BakimSimgeEtiketi(cxGroupBox2, 20);
    LbSimge->setObjectName(QStringLiteral("LbSimge"));
    alanlar.append({{QString(), LbSimge},
                    {QStringLiteral("Dikim Talimati"), mmDikimTalimati},
                    {QStringLiteral("Not "), mmAciklama},
                    {QStringLiteral("Not 1"), mmNot1}});
    int i = 0;
    for (const auto& [etiket, w] : alanlar) {
        // Thirteen fields are stacked per column pair, label left and widget right. Entry 12
        // (EdtAdet) gives column 0, row 12; entry 13 (EdtPastalEni) gives column 2, row 0. The 22
        // edits and the 4 entries appended after them fill exactly two pairs, so one more field
        // opens a third pair at column 4.
        const int kolon = (i / 13) * 2, satir = i % 13;
        g->addWidget(new QLabel(QStringLiteral("  ") + etiket, cxGroupBox2), satir, kolon);
        g->addWidget(w, satir, kolon + 1);
        ++i;
    }
    auto* resimler = new QVBoxLayout;
    ust->addLayout(resimler, 1);
    resim2 = new ResimKutusu(cxGroupBox2, [this](QPoint p) {
        // Pictures can be changed only while adding or editing, so in other states no menu appears
        // at all. ResimYukle and ResimSil test the state again because they are public and can be
        // called without the menu.
        if (glbDurum != Ekle && glbDurum != Degistir)
            return;
        QMenu m;
        // These actions are connected by plain addAction, not connectGuarded, so the handler is
        // wrapped in guarded by hand.
        m.addAction(QStringLiteral("Resim Yükle"), this, [this] { guarded([this] { ResimYukle(2); }); });
        m.addAction(QStringLiteral("Resim Sil"), this, [this] { guarded([this] { ResimSil(2); }); });
        m.exec(p);
    });
    resim3 = new ResimKutusu(cxGroupBox2, [this](QPoint p) {
        if (glbDurum != Ekle && glbDurum != Degistir)
            return;
        QMenu m;
        m.addAction(QStringLiteral("Resim Yükle"), this, [this] { guarded([this] { ResimYukle(3); }); });
        m.addAction(QStringLiteral("Resim Sil"), this, [this] { guarded([this] { ResimSil(3); }); });
        m.exec(p);
    });
    resim4 = new ResimKutusu(cxGroupBox2, [this](QPoint p) {
        if (glbDurum != Ekle && glbDurum != Degistir)
            return;
        QMenu m;
        m.addAction(QStringLiteral("Resim Yükle"), this, [this] { guarded([this] { ResimYukle(4); }); });
        m.addAction(QStringLiteral("Resim Sil"), this, [this] { guarded([this] { ResimSil(4); }); });
        m.exec(p);
    });
    resim2->setObjectName(QStringLiteral("resim2"));
    resim3->setObjectName(QStringLiteral("resim3"));
    resim4->setObjectName(QStringLiteral("resim4"));
    for (QLabel* r : {resim2, resim3, resim4})
        resimler->addWidget(r);

    auto* dugmeler = new QHBoxLayout;
    root->addLayout(dugmeler);
    // Captures by reference, which is fine because it is called only while the constructor runs.
    // Buttons appear in the order of the calls, and the stretch added afterwards keeps them to the
    // left.
    const auto dugme = [&](const char* ad, const QString& metin) {
        auto* b = new QToolButton(cxGroupBox2);
        b->setObjectName(QLatin1String(ad));
        b->setText(metin);
        setTag(b, 1);
        dugmeler->addWidget(b);
        return b;
    };
    BtnCopy = dugme("BtnCopy", QStringLiteral("COPY"));
    BtnVaryant = dugme("BtnVaryant", QStringLiteral("VARYANT"));
    BtnFoyDuzenle = dugme("FyDzenle1", QStringLiteral("Föy Düzenle"));
    dugmeler->addStretch(1);

    auto* gridler = new QHBoxLayout;
    root->addLayout(gridler, 1);
    mt = m_mt.get();
    mt->addField(QStringLiteral("No"), QMetaType(QMetaType::Int));
    mt->addField(QStringLiteral("Olcu"));
    mt->addField(QStringLiteral("Deger"), QMetaType(QMetaType::Bool));
    dbgTV = new GridView(cxGroupBox2, QStringLiteral("dbgTV"));
    // Number and name are read-only: names come from the service and are later used as keys to
    // find the rows to tick. Only the "Deger" tick is left to the user.
    dbgTV->addColumn(QStringLiteral("dbgTVNo"), QStringLiteral("No"), QStringLiteral("No"), 40)->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVOlcu"), QStringLiteral("Olcu"), QStringLiteral("ÖLÇÜLER"), 160)->setReadOnly(true);
    dbgTV->addColumn(QStringLiteral("dbgTVDeger"), QStringLiteral("Deger"), QStringLiteral("Seç"), 50);
    dbgTV->setTable(mt);
    // Variant rows are looked up and saved by the field names given here, so a renamed field must
    // also be changed in KayitOku, BtnKaydetClick, BtnCopyClick and the double-click handler.
    mtVaryant = m_mtVaryant.get();
    mtVaryant->addField(QStringLiteral("No"), QMetaType(QMetaType::Int));
    mtVaryant->addField(QStringLiteral("Varyant"));
    mtVaryant->addField(QStringLiteral("Deger"), QMetaType(QMetaType::Bool));
    dbgVaryant = new GridView(cxGroupBox2, QStringLiteral("dbgVaryant"));
    dbgVaryant->addColumn(QStringLiteral("dbgVaryantNo"), QStringLiteral("No"), QStringLiteral("No"), 40);
    dbgVaryant->addColumn(QStringLiteral("dbgVaryantVaryant"), QStringLiteral("Varyant"), QStringLiteral("VARYANTLAR"), 160);
    dbgVaryant->setTable(mtVaryant);
    mtAsorti = m_mtAsorti.get();
    mtAsorti->addField(QStringLiteral("No"), QMetaType(QMetaType::Int));
    mtAsorti->addField(QStringLiteral("Beden"));
    mtAsorti->addField(QStringLiteral("Adet"), QMetaType(QMetaType::Double), bicim::kIkiHane);
    dbgAsorti = new GridView(cxGroupBox2, QStringLiteral("dbgAsorti"));
    dbgAsorti->addColumn(QStringLiteral("dbgAsortiNo"), QStringLiteral("No"), QStringLiteral("No"), 40);
    dbgAsorti->addColumn(QStringLiteral("dbgAsortiBeden"), QStringLiteral("Beden"), QStringLiteral("ASORTI"), 100);
    dbgAsorti->addColumn(QStringLiteral("dbgAsortiAdet"), QStringLiteral("Adet"), QStringLiteral("Adet"), 70);
    dbgAsorti->setTable(mtAsorti);
    for (GridView* gv : {dbgTV, dbgVaryant, dbgAsorti})
        gridler->addWidget(gv);

    connectGuarded(BtnVazgec, &QToolButton::clicked, this, [this] { BtnVazgecClick(); });
    connectGuarded(BtnCikis, &QToolButton::clicked, this, [this] { close(); });
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); });
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { FyDzenle1Click(); });
    connectGuarded(BtnFoyDuzenle, &QToolButton::clicked, this, [this] { FyDzenle1Click(); });
    connectGuarded(BtnCopy, &QToolButton::clicked, this, [this] { BtnCopyClick(); });
    connectGuarded(BtnVaryant, &QToolButton::clicked, this, [this] { BtnVaryantClick(); });
    // The base form's navigation hands over only a direction number; Gezin turns it into a
    // document of the current model.
    gezinmeyiBagla([this](int yon) { Gezin(yon); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
    connectGuarded(dbgVaryant, &GridView::rowDoubleClicked, this, [this](int row) { dbgVaryantTVCellDblClick(row); });
    connectGuarded(aramaDugmesi(EdtAsorti, "EdtAsortiButton"), &QAction::triggered, this, [this] { EdtAsortiPropertiesButtonClick(); });
    connectGuarded(EdtAsorti, &QLineEdit::editingFinished, this, [this] { EdtAsortiExit(); });
    connectGuarded(aramaDugmesi(EdtYikama, "EdtYikamaButton"), &QAction::triggered, this, [this] { EdtYikamaPropertiesButtonClick(); });
    connectGuarded(EdtYikama, &QLineEdit::editingFinished, this, [this] { EdtYikamaExit(); });
    // Refreshes the pick list on each change of the current row, so variant names added meanwhile
    // can be chosen. The price is one service call per row change.
    connectGuarded(dbgVaryant, &GridView::currentRowChanged, this, [this] { dbgVaryantEnter(); });
}

TFDikimTalimati::~TFDikimTalimati()
{
    // The tables are members and are destroyed before the QWidget base deletes its child grids.
    // Detaching them first keeps the grids from holding pointers to tables that are already gone.
    for (GridView* gv : {dbgTV, dbgVaryant, dbgAsorti})
        gv->setTable(nullptr);
    // Pairs with setInstance in FormShow, so the registry does not keep a pointer to a destroyed
    // form.
    Screens::releaseInstance(kSinif, this);
}

DikimTalimatiService TFDikimTalimati::servis() const
{
    return DikimTalimatiService(*Dm);
}

QString TFDikimTalimati::hareketNo() const
{
    return Edthareketno->text();
}

// The single mapping between stored columns and text widgets, used for loading, saving and copying
// alike. Go by the pairs, not by the captions: "yikamatalimati" holds EdtTedarikci, "numune"
// EdtPastalEni, "iplik" EdtPastalBoyu and "askilik" EdtManset, while the washing template code is
// in "yiktal". Changing a column here changes where existing values are read from as well as where
// new ones go.
QList<std::pair<QString, QWidget*>> TFDikimTalimati::metinAlanlari() const
{
    return {{QStringLiteral("yikamatalimati"), EdtTedarikci}, {QStringLiteral("kumascinsi"), EdtKumasCinsi},
            {QStringLiteral("dikimorder"), EdtOrder},         {QStringLiteral("makno"), EdtMakNo},
            {QStringLiteral("gramaj"), EdtGramaj},            {QStringLiteral("dakika"), EdtDakika},
            {QStringLiteral("sezon"), EdtSezon},              {QStringLiteral("adet"), EdtAdet},
            {QStringLiteral("numune"), EdtPastalEni},         {QStringLiteral("iplik"), EdtPastalBoyu},
            {QStringLiteral("askilik"), EdtManset},           {QStringLiteral("dikimtalimati"), mmDikimTalimati},
            {QStringLiteral("aciklama"), mmAciklama},         {QStringLiteral("not1"), mmNot1},
            {QStringLiteral("musteri"), EdtMusteri},          {QStringLiteral("marka"), EdtMarka},
            {QStringLiteral("asorkal"), EdtAsorti},           {QStringLiteral("yiktal"), EdtYikama}};
}

void TFDikimTalimati::FormShow()
{
    TFBaseHareket::FormShow();
    Screens::setInstance(kSinif, this);
    // The presets must be set before the form is shown, since they are read here. With a preset
    // number, BtnEkleClick has to come first, because KayitOku ticks measurement rows but does not
    // create them. If the number has no header, the form stays as the new instruction that
    // BtnEkleClick prepared.
    if (!DefaultHareketNo.trimmed().isEmpty()) {
        BtnEkleClick();
        KayitOku(DefaultHareketNo.trimmed());
    } else {
        ekleBaslat();
    }
}

void TFDikimTalimati::asortiDoldur()
{
    // Once an assortment pattern is in use the sizes come from that pattern, otherwise from
    // CinsKod. The table is rebuilt completely, so amounts typed or loaded earlier are lost;
    // callers must overlay stored amounts afterwards.
    const QList<DikimBeden> bedenler = m_vAsorti ? servis().desenBedenleri(m_asorKal) : servis().cinsBedenleri(CinsKod);
    mtAsorti->beginUpdate();
    mtAsorti->clear();
    for (const DikimBeden& b : bedenler)
        mtAsorti->appendRow(QVariantList{b.no, b.beden, b.adet});
    mtAsorti->endUpdate();
}

void TFDikimTalimati::BtnEkleClick()
{
    durumaGec(QStringLiteral("Ekle"));
    // Sizes the chart with one zero per chart column only when there is none yet. A chart taken
    // over from an instruction loaded earlier is kept, so a new instruction is saved with it.
    if (m_grafik.isEmpty())
        m_grafik = QList<double>(DikimTalimatiService::grafikKolonlari().size(), 0.0);
    Edthareketno->setText(Dm->HareketNoOku(DikimTalimatiService::kSayac));
    const QString bugun = TDm::GetSqlDate().toString(bicim::kTarih);
    for (QLineEdit* e : {EdtTarih, EdtSipTarih, EdtTerTarih})
        e->setText(bugun);
    // Seconds are dropped and written as zero: 14:35:48 is shown as 14:35:00.
    EdtSaat->setText(TDm::GetSqlTime().toString(QStringLiteral("HH:mm")) + QStringLiteral(":00"));
    EdtModelKod->setText(ModelKod);
    EdtModelKod->setReadOnly(true);
    EdtTedarikci->setFocus();
    EdtYikama->setText(YikTal);
    EdtAsorti->setText(m_asorKal);
    EdtGramaj->setText(fmt::formatFloat(bicim::kIkiHane, TGr));
    mtVaryant->clear();
    dbgVaryantEnter();
    const QStringList olculer = servis().olcuAdlari(CinsKod);
    mt->beginUpdate();
    mt->clear();
    // Rows are numbered from 1 and start unticked: two measurement names give rows 1 and 2 with
    // "Deger" false. KayitOku and BtnCopyClick later find them by "Olcu", not by number.
    for (int i = 0; i < olculer.size(); ++i)
        mt->appendRow(QVariantList{i + 1, olculer.at(i), false});
    mt->endUpdate();
    asortiDoldur();
    // The names are emptied before the loop because resimGoster reads them; otherwise the pictures
    // of the instruction shown before would stay in the boxes.
    eresim2.clear();
    eresim3.clear();
    eresim4.clear();
    for (int k = 2; k <= 4; ++k)
        resimGoster(k);
}

void TFDikimTalimati::BtnVazgecClick()
{
    durumaGec(QStringLiteral("Bos"));
}

void TFDikimTalimati::BtnDegistirClick()
{
    if (glbDurum != Gozat)
        return;
    durumaGec(QStringLiteral("Degistir"));
    EdtModelKod->setReadOnly(true);
}

// Expects the measurement and size rows to be in place already, normally from BtnEkleClick. Text
// that is not a whole number, such as "12a", or a number without a header returns before anything
// is touched, including the state.
void TFDikimTalimati::KayitOku(const QString& Kart_no)
{
    bool ok = false;
    const qint64 no = Kart_no.trimmed().toLongLong(&ok);
    if (!ok)
        return;
    DikimTalimatiService sv = servis();
    const std::optional<DikimBasligi> b = sv.oku(no);
    if (!b)
        return;
    Edthareketno->setText(QString::number(no));
    EdtTarih->setText(b->tarih.toString(bicim::kTarih));
    EdtSaat->setText(b->saat.toString(bicim::kSaat));
    EdtModelKod->setText(b->modelKod);
    for (const auto& [kolon, w] : metinAlanlari())
        metinYaz(w, b->metinler.value(kolon).toString());
    EdtFasonFiyati->setText(b->fasonFiyati);
    EdtSipTarih->setText(b->sipTarih.toString(bicim::kTarih));
    EdtTerTarih->setText(b->terTarih.toString(bicim::kTarih));
    m_grafik = b->grafik;
    // Both codes are copied out before the exit handlers run, so that the fields m_asorKal and
    // YikTal can be set from the stored values whatever those handlers do.
    const QString asorkal = b->metinler.value(QStringLiteral("asorkal")).toString().trimmed();
    const QString yiktal = b->metinler.value(QStringLiteral("yiktal")).toString().trimmed();
    // setText does not emit editingFinished, so the handlers are called by hand. EdtAsortiExit
    // refills the size rows for the loaded pattern and must therefore run before the stored
    // amounts are written further down.
    EdtAsortiExit();
    EdtYikamaExit();
    // The exit handlers return early on an empty code and leave the previous one standing.
    // Assigning here makes an empty stored code replace the code of the instruction shown before.
    m_asorKal = asorkal;
    YikTal = yiktal;
    if (!asorkal.isEmpty())
        m_vAsorti = true;
    LbSimge->setText(yiktal.isEmpty() ? QString() : sv.FillYikamatal(yiktal));
    eresim2 = b->metinler.value(QStringLiteral("dikimresim2")).toString();
    eresim3 = b->metinler.value(QStringLiteral("dikimresim3")).toString();
    eresim4 = b->metinler.value(QStringLiteral("dikimresim4")).toString();
    for (int k = 2; k <= 4; ++k)
        resimGoster(k);
    const QStringList secilen = sv.secilenOlculer(no, CinsKod, ModelKod);
    // Writes true or false to each row, so ticks left from another instruction are cleared as well
    // as new ones set.
    for (int r = 0; r < mt->rowCount(); ++r)
        mt->setValue(r, QStringLiteral("Deger"), secilen.contains(mt->value(r, QStringLiteral("Olcu")).toString()));
    mtVaryant->beginUpdate();
    mtVaryant->clear();
    // Variants have no prepared rows to tick: the table is replaced by the stored variants, each
    // marked true.
    for (const DikimVaryant& v : sv.varyantlar(no, CinsKod, ModelKod))
        mtVaryant->appendRow(QVariantList{v.no, v.varyant, true});
    mtVaryant->endUpdate();
    for (const DikimBeden& a : sv.asorti(no, CinsKod, ModelKod)) {
        // Stored amounts are laid over the size rows by size name. A stored size that the current
        // pattern or CinsKod does not offer has no row and is skipped.
        const int r = mtAsorti->locate(QStringLiteral("Beden"), a.beden);
        if (r >= 0)
            mtAsorti->setValue(r, QStringLiteral("Adet"), a.adet);
    }
    // Comes last, so the form counts as browsing only after a complete load; each early return
    // above leaves the state as it was.
    durumaGec(QStringLiteral("Gozat"));
}

// Resets before loading, so the measurement and size rows that KayitOku relies on exist. Should
// the number have no header, the form is left as a new instruction.
void TFDikimTalimati::yukle(qint64 no)
{
    BtnEkleClick();
    KayitOku(QString::number(no));
}

void TFDikimTalimati::BtnKaydetClick()
{
    if (!kaydedilebilir())
        return;
    // Commits a cell edit still open in the grid, since the tables are read below. If a grid
    // refuses its row, saving stops with nothing written.
    if (!dbgTV->postRow() || !dbgVaryant->postRow())
        return;
    // Tells the service whether to insert or update; taken from the state before the base class's
    // save step runs.
    const bool yeni = glbDurum == Ekle;
    DikimKaydi k;
    DikimBasligi& b = k.baslik;
    b.tarih = QDate::fromString(EdtTarih->text().trimmed(), bicim::kTarih);
    b.saat = QTime::fromString(EdtSaat->text().trimmed(), bicim::kSaat);
    b.sipTarih = QDate::fromString(EdtSipTarih->text().trimmed(), bicim::kTarih);
    b.terTarih = QDate::fromString(EdtTerTarih->text().trimmed(), bicim::kTarih);
    // Model and CinsKod are taken from the presets, not from the widgets; EdtModelKod is read-only
    // and merely displays the value.
    b.modelKod = ModelKod;
    b.cinsKod = CinsKod;
    for (const auto& [kolon, w] : metinAlanlari())
        b.metinler.insert(kolon, metinOf(w));
    // The four "resimklasoru" values are passed on from the model card's presets, while the
    // "dikimresim" names belong to this instruction. None of these keys occurs in metinAlanlari,
    // so they do not overwrite a text field.
    const QList<std::pair<const char*, QString>> resimler{
        {"resimklasoru", ResimYolu}, {"resimklasoru2", ResimYolu2}, {"resimklasoru3", ResimYolu3},
        {"resimklasoru4", ResimYolu4}, {"dikimresim2", eresim2},    {"dikimresim3", eresim3},
        {"dikimresim4", eresim4}};
    for (const auto& [kolon, deger] : resimler)
        b.metinler.insert(QLatin1String(kolon), deger);
    b.fasonFiyati = EdtFasonFiyati->text();
    b.grafik = m_grafik;
    // Only ticked measurements are saved, with the number they have in the full list: if rows 2
    // and 5 of six are ticked, the pairs carry 2 and 5, not 1 and 2.
    for (int r = 0; r < mt->rowCount(); ++r)
        if (mt->value(r, QStringLiteral("Deger")).toBool())
            k.olculer << qMakePair(mt->value(r, QStringLiteral("No")).toInt(), mt->value(r, QStringLiteral("Olcu")).toString());
    // Unlike measurements, each variant row is saved whatever its "Deger" says; removing a variant
    // means removing its row.
    for (int r = 0; r < mtVaryant->rowCount(); ++r)
        k.varyantlar << DikimVaryant{mtVaryant->value(r, QStringLiteral("No")).toInt(),
                                     mtVaryant->value(r, QStringLiteral("Varyant")).toString()};
    for (int r = 0; r < mtAsorti->rowCount(); ++r)
        k.asorti << DikimBeden{mtAsorti->value(r, QStringLiteral("No")).toInt(),
                               mtAsorti->value(r, QStringLiteral("Beden")).toString(),
                               mtAsorti->value(r, QStringLiteral("Adet")).toDouble()};
    qint64 no = 0;
    // The service returns the number under which the record was stored, and that one is reloaded
    // rather than the text on screen. On failure the form keeps its state and contents, so the
    // user can correct and save again.
    if (!uretim::calistir(this, nullptr, [&] { no = servis().kaydet(k, yeni, Edthareketno->text()); }))
        return;
    TFBaseHareket::BtnKaydetClick();
    kayitSonrasiOku(no, [&] { yukle(no); });
}

void TFDikimTalimati::BtnSilClick()
{
    if (!silinebilir())
        return;
    if (Dialogs::messageDlg(QStringLiteral("DikimTalimatını Silmek İstediğinize Emin Misiniz?"), DlgType::Confirmation,
                            {DlgButton::Yes, DlgButton::No}, QStringLiteral("Uyarı Mesajı")) != DlgButton::Yes)
        return;
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    // Abort passes on to the caller without a message here; another Error is reported and the
    // instruction stays on screen. The form is emptied only after a successful delete.
    try {
        servis().sil(no, CinsKod, ModelKod);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
        return;
    }
    BtnVazgecClick();
}

void TFDikimTalimati::Gezin(int yon)
{
    // The choice is limited to instructions of the current ModelKod. belgeGezin receives two
    // callbacks, one that empties the form and one that loads a number through yukle.
    belgeGezin(yon, servis().numaralar(ModelKod), Edthareketno->text(), [this] { BtnVazgecClick(); },
               [this](qint64 no) { yukle(no); });
}

void TFDikimTalimati::dbgTVCellDblClick(int row)
{
    if (glbDurum != Degistir || row < 0)
        return;
    // KayitVar is the answer channel of the modal form: it is cleared first, the form may set it
    // through setKayitVar, and it is read after exec returns. Without the reset, an earlier answer
    // would tick the wrong row. A row is only ever ticked here, not unticked.
    KayitVar = false;
    TFOlcuBedenGiris f(*this, this);
    f.CinsKod = CinsKod;
    f.ModelKod = ModelKod;
    f.Olcu = mt->value(row, QStringLiteral("Olcu")).toString();
    f.exec();
    if (KayitVar)
        mt->setValue(row, QStringLiteral("Deger"), true);
}

void TFDikimTalimati::dbgVaryantTVCellDblClick(int row)
{
    // Works while browsing, whereas the measurement grid's double click needs Degistir. KayitVar
    // is used in the same way as there.
    if (glbDurum != Gozat || row < 0)
        return;
    KayitVar = false;
    TFVaryantGiris f(*this, this);
    f.CinsKod = CinsKod;
    f.ModelKod = ModelKod;
    f.Varyant = mtVaryant->value(row, QStringLiteral("Varyant")).toString();
    f.VarNo = mtVaryant->value(row, QStringLiteral("No")).toInt();
    f.exec();
    if (KayitVar)
        mtVaryant->setValue(row, QStringLiteral("Deger"), true);
}

void TFDikimTalimati::dbgVaryantEnter()
{
    dbgVaryant->columnByName(QStringLiteral("dbgVaryantVaryant"))->setPickList(servis().varyantAdlari(CinsKod));
}

void TFDikimTalimati::BtnVaryantClick()
{
    if (glbDurum != Gozat)
        return;
    {
        // The inner scope destroys the dialog before the form is reset and reloaded.
        TFYeniVaryant f(*this, this);
        f.CinsKod = CinsKod;
        f.ModelKod = ModelKod;
        f.exec();
    }
    BtnEkleClick();
    KayitOku(DefaultHareketNo);
}

void TFDikimTalimati::EdtAsortiPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // The lookup leaves its choice in Dm->gvListeleReturn1, which is valid only when ara returned
    // true. Focus then goes to the field, so that leaving it triggers EdtAsortiExit, which applies
    // the code; setText alone would not.
    if (uretim::ara(*Dm, objectName() + QStringLiteral(".EdtAsorti"),
                    QStringLiteral("Select kalipkod, unvan From sss_kr_asortibarkod"), QStringLiteral("KalipKod"),
                    QStringLiteral("10,50"), EdtAsorti->text()))
        EdtAsorti->setText(Dm->gvListeleReturn1);
    EdtAsorti->setFocus();
}

void TFDikimTalimati::EdtAsortiExit()
{
    const QString kod = EdtAsorti->text().trimmed();
    // An emptied field changes nothing: the last pattern and its size rows remain. A non-empty
    // code switches the sizes to that pattern for good, as m_vAsorti is not set back to false
    // here, and the refill replaces the amounts in the grid.
    if (kod.isEmpty())
        return;
    m_vAsorti = true;
    m_asorKal = kod;
    asortiDoldur();
}

void TFDikimTalimati::EdtYikamaPropertiesButtonClick()
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    TFYTKalipSecim f(this);
    f.KalipKod = EdtYikama->text();
    f.gcinsKod = CinsKod;
    f.exec();
    // Both results empty counts as no selection and keeps the current template; a symbol text or a
    // code alone is enough to take both over.
    if (f.secilenSimge.isEmpty() && f.secilenKod.isEmpty())
        return;
    LbSimge->setText(f.secilenSimge);
    EdtYikama->setText(f.secilenKod);
}

void TFDikimTalimati::EdtYikamaExit()
{
    const QString kod = EdtYikama->text().trimmed();
    if (!kod.isEmpty())
        YikTal = kod;
}

QString TFDikimTalimati::GetFileNameFromPath(const QString& pPath)
{
    return ResimServisi::dosyaAdi(pPath);
}

// Returns a reference, so callers assign or clear the stored name through it. Numbers other than 2
// and 3 fall to box 4, so callers must pass only 2, 3 or 4; resimKutusu follows the same rule.
QString& TFDikimTalimati::resimAdi(int kutu)
{
    return kutu == 2 ? eresim2 : kutu == 3 ? eresim3 : eresim4;
}

QLabel* TFDikimTalimati::resimKutusu(int kutu) const
{
    return kutu == 2 ? resim2 : kutu == 3 ? resim3 : resim4;
}

void TFDikimTalimati::resimGoster(int kutu)
{
    const QString klasor = userPrefs().glbResimYolu;
    QImage r;
    // An empty folder setting or a web address is not read as a folder. In those cases, and when
    // no image could be read, the null QImage leads to the placeholder picture below.
    if (!klasor.isEmpty() && !ResimServisi::webAdresiMi(klasor))
        r = ResimServisi::klasordenGoster(klasor, resimAdi(kutu), Dm->ExeYolu);
    if (r.isNull())
        r = QImage(ResimServisi::bosResim(Dm->ExeYolu));
    resimKutusu(kutu)->setPixmap(QPixmap::fromImage(r));
}

void TFDikimTalimati::ResimYukle(int kutu)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    // An empty optional means no picture was taken, and the box keeps its old one. The name
    // reaches the stored record only when the instruction is saved.
    const std::optional<QString> ad = uretim::resimYukle(this, userPrefs().glbResimYolu, dosyaSec);
    if (!ad)
        return;
    resimAdi(kutu) = *ad;
    resimGoster(kutu);
}

void TFDikimTalimati::ResimSil(int kutu)
{
    if (glbDurum != Ekle && glbDurum != Degistir)
        return;
    if (resimAdi(kutu).isEmpty())
        return;
    resimAdi(kutu).clear();
    resimGoster(kutu);
}

void TFDikimTalimati::BtnCopyClick()
{
    // Copying is limited to new instructions, so an existing one is not overwritten. The result
    // only fills the form; nothing is stored until the user saves.
    if (glbDurum != Ekle)
        return;
    const std::optional<QString> kaynak = Dialogs::inputQuery(QStringLiteral("Giriş"), QStringLiteral("ModelKod : "));
    const QString kod = kaynak ? kaynak->trimmed() : QString();
    if (kod.isEmpty())
        return;
    // The service is given the measurement names this form offers, ticked or not.
    QStringList liste;
    for (int r = 0; r < mt->rowCount(); ++r)
        liste << mt->value(r, QStringLiteral("Olcu")).toString();
    DikimKopyasi k;
    try {
        k = servis().kopyala(kod, CinsKod, ModelKod, liste);
    } catch (const Abort&) {
        throw;
    } catch (const Error& e) {
        Dialogs::showError(QStringLiteral("İşlem başarısız."), e);
        return;
    }
    if (!k.bulundu)
        return;
    // Only columns the copy contains are overwritten; the others keep what the user has typed.
    for (const auto& [kolon, w] : metinAlanlari())
        if (k.metinler.contains(kolon))
            metinYaz(w, k.metinler.value(kolon).toString());
    EdtFasonFiyati->setText(k.fasonFiyati);
    // Ticks are added and not removed, so measurements chosen before the copy stay chosen. The
    // variant list below, in contrast, is replaced as a whole.
    for (int r = 0; r < mt->rowCount(); ++r)
        if (k.isaretliOlculer.contains(mt->value(r, QStringLiteral("Olcu")).toString()))
            mt->setValue(r, QStringLiteral("Deger"), true);
    mtVaryant->beginUpdate();
    mtVaryant->clear();
    for (const DikimVaryant& v : k.varyantlar)
        mtVaryant->appendRow(QVariantList{v.no, v.varyant, true});
    mtVaryant->endUpdate();
    // this model's own stored assortment amounts
    SqlQuery q = sorgula(Dm->DbBaglanti,
                         QStringLiteral("Select beden, adet From sss_kr_dikimasorti Where cinskod=:c and modelkod=:m"),
                         {{QStringLiteral("c"), CinsKod}, {QStringLiteral("m"), ModelKod}});
    while (q.next()) {
        // Sizes without a row in the grid are skipped. If a size occurs in several stored rows,
        // the last one read determines the amount, as values are set and not summed.
        const int r = mtAsorti->locate(QStringLiteral("Beden"), q.value(0).toString());
        if (r >= 0)
            mtAsorti->setValue(r, QStringLiteral("Adet"), q.value(1).toDouble());
    }
}

void TFDikimTalimati::FyDzenle1Click()
{
    TFOnizleme::sablonuDuzenle(QStringLiteral("DikimTalimati"), this);
}

} // namespace talvo
