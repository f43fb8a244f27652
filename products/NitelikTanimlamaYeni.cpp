/*
 * Maintains kinds, attributes, stations and special codes on four tab pages, with CinsService and
 * OzelKodService doing the reading and writing. Entering a page reloads it from the store, so the
 * grids hold edits just until the page is saved or entered again. The save handlers of the three
 * grids first ask the service for an error text and write when it is empty. Two flags tie the
 * steps together: m_yukleniyor marks changes made by the code itself, and m_nitelikDegisti marks
 * attribute edits that still have to be saved before the values form may open.
 */
#include "products/NitelikTanimlamaYeni.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/LookupButton.h"
#include "platform/MemTable.h"
#include "products/CinsNitelikleri.h"
#include "products/CinsService.h"
#include "products/NitelikTanimlamaVeri.h"
#include "products/OzelKodAyrinti.h"
#include "products/OzelKodService.h"

#include <QAction>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QStyle>
#include <QVBoxLayout>

namespace talvo {

using namespace nitelik;

TFrmNitelikTanimlamaYeni::TFrmNitelikTanimlamaYeni(QWidget* parent)
    : SadeForm(parent), mtcins(new MemTable(this)), mtNitelik(new MemTable(this)), mtIstasyon(new MemTable(this))
{
    setObjectName(QStringLiteral("FrmNitelikTanimlamaYeni"));
    setWindowTitle(QStringLiteral("Nitelik Tanimlama Yeni"));
    resize(720, 480);
    // the tables get their fields now, so the grids have them before the first load
    CinsService::cinsTablosu(*mtcins);
    CinsService::nitelikTablosu(*mtNitelik);
    CinsService::istasyonTablosu(*mtIstasyon);

    auto* layout = new QVBoxLayout(this);
    // The order of the tabs is a contract: NitelikpageChange switches on these indexes, and each
    // page passes its own index to cikisDugmesi. Moving a tab means changing both.
    Nitelikpage = new QTabWidget(this);
    Nitelikpage->setObjectName(QStringLiteral("Nitelikpage"));
    Nitelikpage->addTab(cinsSayfasi(), QStringLiteral("Cins Tanım"));
    Nitelikpage->addTab(nitelikSayfasi(), QStringLiteral("Nitelik Tanım"));
    Nitelikpage->addTab(istasyonSayfasi(), QStringLiteral("Istasyonlar"));
    Nitelikpage->addTab(ozelKodSayfasi(), QStringLiteral("Özel Kod"));
    layout->addWidget(Nitelikpage);
    // Connected after the tabs are added, because adding the first tab to an empty QTabWidget
    // already emits currentChanged and would start a load inside the constructor.
    connectGuarded(Nitelikpage, &QTabWidget::currentChanged, this, [this](int i) { NitelikpageChange(i); });

    // a typed or added attribute row must be saved before its values are defined
    auto degisti = [this] {
        // Loading the table raises the same signals as typing does. NitelikpageChange sets
        // m_yukleniyor around the load, so freshly read rows do not count as unsaved.
        if (!m_yukleniyor)
            m_nitelikDegisti = true;
    };
    connect(mtNitelik, &MemTable::rowsInserted, this, degisti);
    connect(mtNitelik, &MemTable::valueChanged, this, degisti);
}

TFrmNitelikTanimlamaYeni::~TFrmNitelikTanimlamaYeni() = default;

// The index must be 0 to 3, the size of BtnCikis. Index 0 is named "BtnCikis" and the others carry
// i + 1, so index 2 gives "BtnCikis3". Closing a visible dialog ends in done(), which refreshes
// the list of kinds.
QPushButton* TFrmNitelikTanimlamaYeni::cikisDugmesi(QWidget* page, int i)
{
    auto* b = new QPushButton(QStringLiteral("Çıkış"), page);
    b->setObjectName(i == 0 ? QStringLiteral("BtnCikis") : QStringLiteral("BtnCikis%1").arg(i + 1));
    connectGuarded(b, &QPushButton::clicked, this, [this] { close(); });
    BtnCikis[i] = b;
    return b;
}

// Fills the caller's member pointers through the `grid` and `kaydet` references, so both are set
// once it returns and the caller can connect them. A column's object name is the grid's name plus
// `ad`: "dbgCins" and "Unvan" give "dbgCinsUnvan". The page is made without a parent; addTab takes
// it over.
QWidget* TFrmNitelikTanimlamaYeni::izgaraSayfasi(GridView*& grid, const QString& name, MemTable* mt,
                                                 const QList<Sutun>& sutunlar, QPushButton*& kaydet,
                                                 const char* kaydetAdi, const QString& kaydetBaslik, int sayfa)
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    grid = girisIzgarasi(page, name, mt);
    for (const Sutun& s : sutunlar)
        grid->addColumn(name + QString::fromLatin1(s.ad), QString::fromLatin1(s.alan), s.baslik, s.genislik);
    l->addWidget(grid, 1);
    kaydet = dugme(page, kaydetAdi, kaydetBaslik);
    l->addLayout(dugmeSatiri({kaydet, cikisDugmesi(page, sayfa)}));
    return page;
}

QWidget* TFrmNitelikTanimlamaYeni::cinsSayfasi()
{
    QWidget* page = izgaraSayfasi(dbgCins, QStringLiteral("dbgCins"), mtcins,
                                  {{"CinsKod", "CinsKod", QStringLiteral("CinsKod"), 140},
                                   {"Unvan", "Unvan", QStringLiteral("Unvan"), 240},
                                   {"BarkodAyrac", "barkodayrac", QStringLiteral("BarkodAyraç"), 90}},
                                  BtnCinsEkle, "BtnCinsEkle", QStringLiteral("Cins Kaydet"), 0);
    connectGuarded(BtnCinsEkle, &QPushButton::clicked, this, [this] { BtnCinsEkleClick(); }, kTamamlanamadi);
    connectGuarded(dbgCins, &GridView::rowDoubleClicked, this, [this](int row) { CinsAyrintiAc(row); });
    silmeKisayolu(dbgCins, [this](int row) { CinsSil(row); });
    return page;
}

// The column captioned CinsKod is bound to the field CinsAdi. NitelikpageChange finds that column
// by its field to give it the pick list, and the delete and double-click steps read the same
// field.
QWidget* TFrmNitelikTanimlamaYeni::nitelikSayfasi()
{
    QWidget* page = izgaraSayfasi(dbgNitelik, QStringLiteral("dbgNitelik"), mtNitelik,
                                  {{"CinsKod", "CinsAdi", QStringLiteral("CinsKod"), 120},
                                   {"No", "NitelikNo", QStringLiteral("NitelikNo"), 80},
                                   {"Adi", "NitelikAdi", QStringLiteral("NitelikAdı"), 140},
                                   {"Unvan", "NitelikUnvan", QStringLiteral("NitelikUnvan"), 200}},
                                  BtnNitelikEkle, "BtnNitelikEkle", QStringLiteral("Nitelik Kaydet"), 1);
    connectGuarded(BtnNitelikEkle, &QPushButton::clicked, this, [this] { BtnNitelikEkleClick(); }, kTamamlanamadi);
    connectGuarded(dbgNitelik, &GridView::rowDoubleClicked, this, [this](int row) { NitelikVerileriAc(row); });
    silmeKisayolu(dbgNitelik, [this](int row) { NitelikSil(row); });
    return page;
}

// Captions and fields differ here: "Istasyon" shows IstasyonNo and "Unvan" shows IstasyonAdi.
// Deleting goes by CinsAdi and IstasyonAdi, not by the number.
QWidget* TFrmNitelikTanimlamaYeni::istasyonSayfasi()
{
    QWidget* page = izgaraSayfasi(dbgIstasyon, QStringLiteral("dbgIstasyon"), mtIstasyon,
                                  {{"CinsKod", "CinsAdi", QStringLiteral("CinsKod"), 120},
                                   {"No", "IstasyonNo", QStringLiteral("Istasyon"), 80},
                                   {"Adi", "IstasyonAdi", QStringLiteral("Unvan"), 200}},
                                  cxButton1, "cxButton1", QStringLiteral("Istasyon Kaydet"), 2);
    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); }, kTamamlanamadi);
    silmeKisayolu(dbgIstasyon, [this](int row) { IstasyonSil(row); });
    return page;
}

QWidget* TFrmNitelikTanimlamaYeni::ozelKodSayfasi()
{
    auto* page = new QWidget;
    auto* l = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    CbCins = new QComboBox(page);
    CbCins->setObjectName(QStringLiteral("CbCins"));
    form->addRow(QStringLiteral("Cins"), CbCins);
    cxComboBox5 = new QComboBox(page);
    cxComboBox5->setObjectName(QStringLiteral("cxComboBox5"));
    // The position of an item is the number of headings in use, from 0 for none to 5. Reading sets
    // the index from the stored count and saving passes the index as the count, so the order must
    // stay.
    cxComboBox5->addItems({QStringLiteral("Özel Kod Kullanma"), QStringLiteral("1 Özel Kod Kullan"),
                           QStringLiteral("2 Özel Kod Kullan"), QStringLiteral("3 Özel Kod Kullan"),
                           QStringLiteral("4 Özel Kod Kullan"), QStringLiteral("5 Özel Kod Kullan")});
    form->addRow(QStringLiteral("Özel Kod Kullanımı"), cxComboBox5);
    for (int i = 0; i < 5; ++i) {
        LblKod[i] = new QLabel(QStringLiteral("Özel Kod %1 Başlık").arg(i + 1), page);
        LblKod[i]->setObjectName(QStringLiteral("LblKod%1").arg(i + 1));
        EdtKod[i] = new QLineEdit(page);
        EdtKod[i]->setObjectName(QStringLiteral("EdtKod%1").arg(i + 1));
        EdtKod[i]->setMaxLength(50);
        QAction* ellipsis = addLookupButton(EdtKod[i]);
        ellipsis->setText(QStringLiteral("..."));
        // `i` is captured by value because the loop variable is gone when the action fires. The
        // handler counts from 1, so the third edit, i = 2, asks for special code 3.
        connectGuarded(ellipsis, &QAction::triggered, this, [this, i] { EdtKodButtonClick(i + 1); });
        form->addRow(LblKod[i], EdtKod[i]);
    }
    l->addLayout(form);
    l->addStretch(1);
    OkButtonEkle = dugme(page, "OkButtonEkle", QStringLiteral("Özel Kod Kaydet"));
    l->addLayout(dugmeSatiri({OkButtonEkle, cikisDugmesi(page, 3)}));
    // cikisDugmesi has just filled BtnCikis[3] in the line above, so the button exists although
    // this page does not show it.
    BtnCikis[3]->hide();
    basliklariGoster(0);
    connectGuarded(OkButtonEkle, &QPushButton::clicked, this, [this] { OkButtonEkleClick(); }, kTamamlanamadi);
    // Both combo boxes are connected last: adding the first item to an empty combo box selects it
    // and emits currentIndexChanged, which would read headings while the page is still being
    // built.
    connectGuarded(CbCins, &QComboBox::currentIndexChanged, this, [this] { CbCinsPropertiesChange(); });
    connectGuarded(cxComboBox5, &QComboBox::currentIndexChanged, this, [this] { cxComboBox5PropertiesChange(); });
    return page;
}

// Page 0 is normally current already, and setCurrentIndex emits nothing without a change. The
// direct call is what loads the first page.
void TFrmNitelikTanimlamaYeni::FormShow()
{
    Nitelikpage->setCurrentIndex(0);
    NitelikpageChange(0);
}

// Accepting, rejecting and closing the visible window all pass through here, so the refresh is not
// tied to one button. SadeForm::done stays outside the guarded call because it is what actually
// closes the dialog.
void TFrmNitelikTanimlamaYeni::done(int r)
{
    // later screens see the kinds as stored
    guarded([] {
        if (Dm)
            Dm->FillCinsList();
    });
    SadeForm::done(r);
}

void TFrmNitelikTanimlamaYeni::NitelikpageChange(int index)
{
    CinsService s(*Dm);
    const QStringList kodlar = s.cinsKodlari();
    {
        // clear() and addItems() move the current index, and each move would read headings through
        // CbCinsPropertiesChange. The block ends with this scope, so later choices by the user
        // work as usual.
        const QSignalBlocker block(CbCins);
        CbCins->clear();
        CbCins->addItems(kodlar);
    }
    // the kind column of the attribute and station grids drops down today's kinds
    for (GridView* g : {dbgNitelik, dbgIstasyon})
        if (GridColumn* c = g->columnByField(QStringLiteral("CinsAdi")))
            c->setPickList(kodlar);
    // Set for the rest of the method, the early return of case 3 included, so the rows that
    // nitelikleriOku puts in mtNitelik do not set m_nitelikDegisti.
    const QScopedValueRollback<bool> yukleniyor(m_yukleniyor, true);
    switch (index) {
    case 0:
        s.cinsleriOku(*mtcins);
        break;
    case 1:
        s.nitelikleriOku(*mtNitelik);
        m_nitelikDegisti = false;   // the unsaved rows went with the reload
        break;
    case 2:
        s.istasyonlariOku(*mtIstasyon);
        break;
    case 3:
        // errors while the page is entered leave what was loaded so far
        try {
            if (CbCins->count() == 0) {
                basliklariGoster(0);
                Dialogs::showMessage(QStringLiteral("Cins Seçiniz!"));
                CbCins->setFocus();
                return;
            }
            // Refilling the blocked combo box has already selected its first item, so this line
            // usually emits nothing and the direct call reads the headings. Entering the page
            // therefore starts at the first kind, whichever was chosen before.
            CbCins->setCurrentIndex(0);
            CbCinsPropertiesChange();
        } catch (const Abort&) {
        } catch (const Error&) {
        }
        break;
    default:
        break;
    }
}

void TFrmNitelikTanimlamaYeni::BtnCinsEkleClick()
{
    dbgCins->setFocus();
    CinsService s(*Dm);
    const QString hata = s.cinsKontrol(*mtcins);
    // A non-empty text is the reason for refusal. Abort leaves the handler before cinsleriKaydet,
    // so nothing is written and the typed rows stay in the grid.
    if (!hata.isEmpty()) {
        Dialogs::showMessage(hata);
        throw Abort();
    }
    // A result of 0 means there was nothing to store. That is no failure, so the handler returns
    // normally with its own message instead of the success one.
    if (s.cinsleriKaydet(*mtcins) == 0) {
        Dialogs::showMessage(QStringLiteral("Kaydedilecek yeni cins yok."));
        return;
    }
    Dialogs::showMessage(kBasarili);
}

void TFrmNitelikTanimlamaYeni::BtnNitelikEkleClick()
{
    CinsService s(*Dm);
    const QString hata = s.nitelikKontrol(*mtNitelik);
    if (!hata.isEmpty()) {
        Dialogs::showMessage(hata);
        throw Abort();
    }
    s.nitelikleriKaydet(*mtNitelik);
    // Reached when the save did not throw. After a failed save the flag keeps its value, and
    // NitelikVerileriAc goes on refusing unsaved rows.
    m_nitelikDegisti = false;
    Dialogs::showMessage(kBasarili);
}

// Same order as the attribute save: check, refuse with Abort, write, report. No flag is cleared,
// because station edits are not tracked.
void TFrmNitelikTanimlamaYeni::cxButton1Click()
{
    CinsService s(*Dm);
    const QString hata = s.istasyonKontrol(*mtIstasyon);
    if (!hata.isEmpty()) {
        Dialogs::showMessage(hata);
        throw Abort();
    }
    s.istasyonlariKaydet(*mtIstasyon);
    Dialogs::showMessage(kBasarili);
}

bool TFrmNitelikTanimlamaYeni::CinsSil(int row)
{
    CinsService s(*Dm);
    // a stored row is deleted by the code it was read with, whatever was typed over it
    QString kod = metin(*mtcins, row, QStringLiteral("KayitliKod"));
    // A row that was never stored has no KayitliKod, so the typed code is used. For a row read as
    // "ABC" and overtyped with "ABD", `kod` stays "ABC", and both the usage check and the delete
    // work on that.
    if (kod.isEmpty())
        kod = metin(*mtcins, row, QStringLiteral("CinsKod"));
    if (!kod.isEmpty() && s.cinsHareketli(kod)) {
        Dialogs::showMessage(QStringLiteral("CinsKod ile İşlemler Var!Silemezsiniz!"));
        return false;
    }
    return satirSil(*mtcins, row, [&] { s.cinsSil(kod); });
}

bool TFrmNitelikTanimlamaYeni::NitelikSil(int row)
{
    CinsService s(*Dm);
    const QString cins = metin(*mtNitelik, row, QStringLiteral("CinsAdi"));
    const QVariant no = mtNitelik->value(row, QStringLiteral("NitelikNo"));
    // A new row may have no number yet. toInt() would turn that NULL into 0 and ask about
    // attribute 0, so the usage check is skipped for it.
    if (!no.isNull() && s.nitelikKullanimda(cins, no.toInt())) {
        Dialogs::showMessage(QStringLiteral("Nitelik ile Stoklar Var!Silemezsiniz!"));
        return false;
    }
    const QScopedValueRollback<bool> yukleniyor(m_yukleniyor, true);
    if (!satirSil(*mtNitelik, row, [&] { s.nitelikSil(cins, metin(*mtNitelik, row, QStringLiteral("NitelikAdi"))); }))
        return false;
    m_nitelikDegisti = false;
    return true;
}

// Unlike kinds and attributes, stations are deleted without a usage check here; the question in
// satirSil comes first.
bool TFrmNitelikTanimlamaYeni::IstasyonSil(int row)
{
    return satirSil(*mtIstasyon, row, [&] {
        CinsService(*Dm).istasyonSil(metin(*mtIstasyon, row, QStringLiteral("CinsAdi")),
                                     metin(*mtIstasyon, row, QStringLiteral("IstasyonAdi")));
    });
}

// A row outside the table is ignored. The form lives on the stack, which works because modalGoster
// runs it to its end before returning; a non-blocking replacement would leave it destroyed while
// shown.
void TFrmNitelikTanimlamaYeni::CinsAyrintiAc(int row)
{
    if (row < 0 || row >= mtcins->rowCount())
        return;
    TFCinsNitelikleri f;
    f.CinsKod = metin(*mtcins, row, QStringLiteral("CinsKod"));
    f.CinsUnvan = metin(*mtcins, row, QStringLiteral("Unvan"));
    modalGoster(&f);
}

void TFrmNitelikTanimlamaYeni::NitelikVerileriAc(int row)
{
    if (row < 0 || row >= mtNitelik->rowCount())
        return;
    // The values form reads and saves by the kind and attribute names of this row. While edits are
    // unsaved those names may differ from the stored ones, so the form is not opened.
    if (m_nitelikDegisti) {
        Dialogs::showMessage(QStringLiteral("İşlemi kaydetmeden nitelik verilerini tanımlayamazsınız"));
        return;
    }
    TFrmNitelikTanimlamaVeri f;
    f.CinsAdi = metin(*mtNitelik, row, QStringLiteral("CinsAdi"));
    f.NitelikAdi = metin(*mtNitelik, row, QStringLiteral("NitelikAdi"));
    modalGoster(&f);
}

// Shows the first `sayi` headings and hides the rest: 2 shows the pairs at index 0 and 1. Hidden
// edits keep their text, so clearing it is up to the caller.
void TFrmNitelikTanimlamaYeni::basliklariGoster(int sayi)
{
    for (int i = 0; i < 5; ++i) {
        LblKod[i]->setVisible(i < sayi);
        EdtKod[i]->setVisible(i < sayi);
    }
}

// Edits past the stored count are emptied, so headings of the previously chosen kind do not linger
// in hidden fields.
void TFrmNitelikTanimlamaYeni::CbCinsPropertiesChange()
{
    const OzelKodService::Basliklar b = OzelKodService(*Dm).oku(CbCins->currentText());
    basliklariGoster(b.oksayisi);
    for (int i = 0; i < 5; ++i)
        EdtKod[i]->setText(i < b.oksayisi ? b.ok[i] : QString());
    // Without the block, setting the index would run cxComboBox5PropertiesChange, which reads the
    // same headings a second time.
    const QSignalBlocker block(cxComboBox5);
    cxComboBox5->setCurrentIndex(b.oksayisi);
}

void TFrmNitelikTanimlamaYeni::cxComboBox5PropertiesChange()
{
    // the stored headings replace what was typed and not saved
    const OzelKodService::Basliklar b = OzelKodService(*Dm).oku(CbCins->currentText());
    // currentIndex() is -1 when nothing is selected; max turns that into 0 headings. Going from 2
    // to 4 shows four edits and fills them from the first four entries just read.
    const int sayi = std::max(0, cxComboBox5->currentIndex());
    basliklariGoster(sayi);
    for (int i = 0; i < sayi; ++i)
        EdtKod[i]->setText(b.ok[i]);
}

void TFrmNitelikTanimlamaYeni::OkButtonEkleClick()
{
    const QString cins = CbCins->currentText();
    if (cins.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Cins Seçiniz!"));
        CbCins->setFocus();
        throw Abort();
    }
    // The five texts are collected whether their edits are visible or not; the count passed beside
    // them to kaydet tells how many headings are in use.
    std::array<QString, 5> basliklar;
    for (int i = 0; i < 5; ++i)
        basliklar[i] = EdtKod[i]->text();
    OzelKodService(*Dm).kaydet(cins, std::max(0, cxComboBox5->currentIndex()), basliklar);
    Dialogs::showMessage(kBasarili);
}

// `n` counts from 1 and goes on unchanged as okno. Without a kind the method just returns after
// the message, as there is no save to abort.
void TFrmNitelikTanimlamaYeni::EdtKodButtonClick(int n)
{
    const QString cins = CbCins->currentText();
    if (cins.isEmpty()) {
        Dialogs::showMessage(QStringLiteral("Cins Seçiniz!"));
        return;
    }
    TFrmOzelKodAyrinti f;
    f.okno = n;
    f.cinskod = cins;
    modalGoster(&f);
}

} // namespace talvo
