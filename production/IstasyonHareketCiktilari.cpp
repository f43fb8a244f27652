// What the station movement forms print and open besides the document: the slip, barcode
// and washing labels, their templates in the editor, the consumption slip and the model card.
#include "production/IstasyonCiktiService.h"
#include "production/IstasyonHareketForm.h"
#include "production/UretimBelgesi.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/IniFile.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "products/EtiketOnizleme.h"
#include "products/ModelKart.h"
#include "shell/BaseForm.h"
#include "shell/FormAraclari.h"
#include "shell/MenuServicePrefs.h"
#include "shell/Onizleme.h"
#include "stock/movements/Sarf.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QTreeView>

namespace talvo {

namespace {

// Read from the ini file at each call and not kept here, so a changed setting takes effect with
// the next print.
QString ekKarakter()
{
    return IniFile(formsIniPath()).readString(QStringLiteral("Barkod"), QStringLiteral("EkKarakter"));
}

} // namespace

// Runs once, from the constructor. It creates the label table, the report and the template menu
// that the click handlers below use without a null check, so no handler may be connected before
// these exist.
void TFrmIstasyonTaban::ciktilariKur()
{
    mtBarkod = std::make_unique<MemTable>();
    frxReport2 = std::make_unique<report::Report>();
    pmSablon = new QMenu(this);
    pmSablon->setObjectName(QStringLiteral("pmSablon"));
    BtnBarkodYazdir = adliDugme(cxGroupBox2, "BtnBarkodYazdir", QStringLiteral("Barkod Yazdır"));
    BtnYikama = adliDugme(cxGroupBox2, "BtnYikama", QStringLiteral("Yıkama Yazdır"));
    BtnOtoSarf = adliDugme(cxGroupBox2, "BtnOtoSarf", QStringLiteral("Otomatik Sarf"));
    // The buttons go into the grid layout that is the first item of the group box's layout. If
    // that item is something else the cast gives null, and the buttons stay unplaced without an
    // error.
    if (auto* root = cxGroupBox2->layout())
        if (auto* g = qobject_cast<QGridLayout*>(root->itemAt(0)->layout())) {
            g->addWidget(BtnBarkodYazdir, 0, 5);
            g->addWidget(BtnYikama, 1, 5);
            g->addWidget(BtnOtoSarf, 3, 5);
        }
    // The actions are added to the grid itself, which shows its own actions as its context menu.
    // The order of the calls is therefore the order in the menu, with the separator first to set
    // the print entries apart from the two navigation entries.
    const auto eylem = [this](const char* ad, const QString& t) {
        auto* a = new QAction(t, dbgTV);
        a->setObjectName(QLatin1String(ad));
        dbgTV->addAction(a);
        return a;
    };
    auto* ayrac = new QAction(dbgTV);
    ayrac->setSeparator(true);
    dbgTV->addAction(ayrac);
    BarkodYazdr1 = eylem("BarkodYazdr1", QStringLiteral("Barkod Yazdır"));
    BarkodDzenle1 = eylem("BarkodDzenle1", QStringLiteral("Barkod Düzenle"));
    YkamaYazdr1 = eylem("YkamaYazdr1", QStringLiteral("Yıkama Yazdır"));
    YikamaDzenle1 = eylem("YikamaDzenle1", QStringLiteral("Yikama Düzenle"));

    const QString foy = QStringLiteral("Föy yazdırılamadı.");
    connectGuarded(BtnYazdir, &QToolButton::clicked, this, [this] { BtnYazdirClick(); }, foy);
    connectGuarded(btn1, &QToolButton::clicked, this, [this] { btn1Click(); });
    connectGuarded(BtnBarkodYazdir, &QToolButton::clicked, this, [this] { BtnBarkodYazdirClick(); });
    connectGuarded(BtnYikama, &QToolButton::clicked, this, [this] { BtnYikamaClick(); });
    connectGuarded(BtnOtoSarf, &QToolButton::clicked, this, [this] { BtnOtoSarfClick(); });
    connectGuarded(BarkodYazdr1, &QAction::triggered, this, [this] { BarkodYazdr1Click(); });
    connectGuarded(BarkodDzenle1, &QAction::triggered, this, [this] { BarkodDzenle1Click(); });
    connectGuarded(YkamaYazdr1, &QAction::triggered, this, [this] { YkamaYazdr1Click(); });
    connectGuarded(YikamaDzenle1, &QAction::triggered, this, [this] { YikamaDzenle1Click(); });
    // a click on a source offers the way back and forth; on a model code it opens its card
    // (browse mode: while editing the cell is typed in)
    auto* pmKaynak = new QMenu(this);
    // Holds the same two action objects as the grid's context menu, so one handler serves both
    // places.
    pmKaynak->setObjectName(QStringLiteral("pmKaynak"));
    pmKaynak->addAction(GeriGit1);
    pmKaynak->addAction(IleriGit1);
    connectGuarded(dbgTV->view(), &QAbstractItemView::clicked, this, [this, pmKaynak] {
        const GridColumn* c = dbgTV->currentColumn();
        const int row = dbgTV->currentRow();
        if (!c || row < 0)
            return;
        // The menu opens in any state, but the handlers behind both entries return at once outside
        // browse mode.
        if (c->fieldName() == QLatin1String("OKaynakHareketNo")) {
            pmKaynak->popup(QCursor::pos());
            return;
        }
        if (glbDurum != Gozat || c->fieldName() != QLatin1String("ModelKod"))
            return;
        const QString model = mt->value(row, QStringLiteral("ModelKod")).toString().trimmed();
        if (model.isEmpty())
            return;
        // The model code is captured by value, so the card loads the clicked model even if the
        // grid's current row changes meanwhile.
        uretim::kartAc(QStringLiteral("TFModelKart"), 151400, QStringLiteral("ModelKart Ekranına Yetkiniz Bulunmamaktadır."),
                       "DefaultKartNo", model, [model](QWidget* w) {
                           if (auto* kart = qobject_cast<TFModelKart*>(w))
                               kart->KayitOku(model);
                       });
    });
}

void TFrmIstasyonTaban::BtnYazdirClick()
{
    // Only the document number goes to the service, not the lines on screen, so values still being
    // edited would not be in the slip. Browse mode keeps the two in step.
    if (glbDurum != Gozat)
        return;
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    TFOnizleme o(this);
    o.Tip = m_tur.fiyatli ? QStringLiteral("IstasyonFiyatli") : QStringLiteral("Istasyon");
    o.CariUnvan = EdtCariUnvan->text().trimmed();
    o.HareketNo = int(no);
    // The service fills the report first, then prepare() runs, then the viewer gets the dialog
    // object. The order matters because the viewer shows what was prepared.
    IstasyonCiktiService(*Dm).istasyonFoyu(o.frxReport1,
                                           m_tur.fiyatli ? QStringLiteral("IstasyonFoyFiyatli") : QStringLiteral("IstasyonFoy"),
                                           no, CbCins->currentText().trimmed(), userPrefs().glbResimYolu);
    o.frxReport1.prepare();
    TFOnizleme::gosterici()(o);
}

void TFrmIstasyonTaban::btn1Click()
{
    // Chooses the template name by the same test as BtnYazdirClick, so the editor opens the
    // template the slip is printed with. Change both places together.
    TFOnizleme::sablonuDuzenle(m_tur.fiyatli ? QStringLiteral("IstasyonFoyFiyatli") : QStringLiteral("IstasyonFoy"), this);
}

void TFrmIstasyonTaban::BtnBarkodYazdirClick()
{
    // The six label handlers share pmSablon and differ only in the folder and in the callback that
    // receives the chosen file. Nothing is printed until the user picks an entry.
    etiket::menuDoldur(pmSablon, userPrefs().glbBarkodYolu, this, [this](const QString& f) { BarkodMenuClick(f); });
}

void TFrmIstasyonTaban::BarkodYazdr1Click()
{
    etiket::menuDoldur(pmSablon, userPrefs().glbBarkodYolu, this, [this](const QString& f) { GridBarkodMenuClick(f); });
}

void TFrmIstasyonTaban::BtnYikamaClick()
{
    etiket::menuDoldur(pmSablon, userPrefs().glbYikamaYolu, this, [this](const QString& f) { YikamaMenuClick(f); });
}

void TFrmIstasyonTaban::YkamaYazdr1Click()
{
    etiket::menuDoldur(pmSablon, userPrefs().glbYikamaYolu, this, [this](const QString& f) { GridYikamaMenuClick(f); });
}

void TFrmIstasyonTaban::BarkodDzenle1Click()
{
    etiket::menuDoldur(pmSablon, userPrefs().glbBarkodYolu, this, [this](const QString& f) { BarkodDuzenleClick(f); });
}

void TFrmIstasyonTaban::YikamaDzenle1Click()
{
    etiket::menuDoldur(pmSablon, userPrefs().glbYikamaYolu, this, [this](const QString& f) { YikamaDuzenleClick(f); });
}

void TFrmIstasyonTaban::BarkodMenuClick(const QString& dosya)
{
    // A row of -1 means that no single line is chosen; the grid's own entry passes a real row
    // index instead.
    barkodYazdir(dosya, -1);
}

void TFrmIstasyonTaban::GridBarkodMenuClick(const QString& dosya)
{
    // The row is read after the template is picked, not when the menu opens. Without a current row
    // the call must stop here, since a negative row passed on would be taken as the button's
    // request, not as one line.
    const int row = dbgTV->currentRow();
    if (row >= 0)
        barkodYazdir(dosya, row);
}

void TFrmIstasyonTaban::YikamaMenuClick(const QString& dosya)
{
    yikamaYazdir(dosya, -1);
}

void TFrmIstasyonTaban::GridYikamaMenuClick(const QString& dosya)
{
    const int row = dbgTV->currentRow();
    if (row >= 0)
        yikamaYazdir(dosya, row);
}

void TFrmIstasyonTaban::BarkodDuzenleClick(const QString& dosya)
{
    etiket::sablonDuzenle(this, *frxReport2, userPrefs().glbBarkodYolu, dosya);
}

void TFrmIstasyonTaban::YikamaDuzenleClick(const QString& dosya)
{
    etiket::yikamaSablonDuzenle(this, userPrefs().glbYikamaYolu, dosya);
}

// Settles the extra count first and only then starts the label run. Answering no leaves ek at 0;
// answering yes and typing 3 gives ek 3, which goes to the service with the row.
void TFrmIstasyonTaban::barkodYazdir(const QString& dosya, int satir)
{
    if (glbDurum != Gozat)
        return;
    int ek = 0;
    if (Dialogs::askYesNo(QStringLiteral("Artı Adet Yazdırmak İster Misiniz?"), QStringLiteral("Uyarı Mesajı"))) {
        const std::optional<QString> metin =
            Dialogs::inputQuery(QStringLiteral("Uyarı Mesajı"), QStringLiteral("Adet Giriniz : "), QStringLiteral("0"));
        // Cancelling the input gives up the whole print; it does not fall back to printing with no
        // extra.
        if (!metin)
            return;
        // The service decides what counts as a valid number. Text it refuses ends the print with a
        // message, so a typing slip never turns into a run with a wrong count.
        const std::optional<int> n = IstasyonCiktiService::ekAdet(*metin);
        if (!n) {
            Dialogs::showMessage(QStringLiteral("Artı Adet Tam Sayı Olmalıdır!"));
            return;
        }
        ek = *n;
    }
    // Read once before the run and captured by value, so the text callback gives the same string
    // however often it is called.
    const QString karakter = ekKarakter();
    etiket::yazdir(
        this, *frxReport2, *mtBarkod, userPrefs().glbBarkodYolu, dosya,
        [this, satir, ek](MemTable& k, const etiket::Ilerleme& ilerleme) {
            return IstasyonCiktiService(*Dm).barkodKayitlari(*mt, satir, ek, k, ilerleme);
        },
        [karakter] { return etiket::Metinler{{QStringLiteral("MemEkKarakter"), karakter}}; });
}

void TFrmIstasyonTaban::yikamaYazdir(const QString& dosya, int satir)
{
    // Copied out of the edit before the run, so the callback does not depend on the widget. No
    // extra count is asked for here, unlike with the barcode labels.
    const QString fasoncu = EdtFasoncu->text().trimmed();
    etiket::yikamaYazdir(
        this, userPrefs().glbYikamaYolu, dosya,
        [this, satir, fasoncu](MemTable& k, const etiket::Ilerleme& ilerleme) {
            return IstasyonCiktiService(*Dm).yikamaKayitlari(*mt, satir, fasoncu, k, ilerleme);
        },
        ekKarakter());
}

void TFrmIstasyonTaban::BtnOtoSarfClick()
{
    // as "Değiştir": browse mode with the change right
    if (glbDurum != Gozat || !BtnDegistir->isEnabled())
        return;
    const qint64 no = Edthareketno->text().trimmed().toLongLong();
    // Without a current line the consumption dialog still opens, with an empty model and 0 in
    // place of the line's UId.
    const int row = dbgTV->currentRow();
    const QString model = row >= 0 ? mt->value(row, QStringLiteral("ModelKod")).toString().trimmed() : QString();
    const qint64 kokuEno = row >= 0 ? mt->value(row, QStringLiteral("UId")).toLongLong() : 0;
    otomatikSarf(this, no, BasSarf, model, kokuEno);
    // the slip saved there names itself in the movement
    if (const auto h = servis().oku(no))
        BasSarf = h->basSarf;
}

} // namespace talvo
