/*
 * Dialog that shows and edits the identity of the open company. The constructor makes one edit per
 * entry of kKutular and files it in kutular under its column name. FormShow fills these edits from
 * the service's oku, and cxButton1Click collects them into a map for kaydet. The column names are
 * the only link between the two sides: a name the service does not list would be shown here but
 * never written.
 */
#include "shell/FirmaBilgileri.h"

#include "platform/Dialogs.h"
#include "platform/Guard.h"
#include "shell/FirmaBilgileriService.h"
#include "shell/GirisOrtak.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {

// kolon is read as Latin-1 and also forms the object name; etiket is read as UTF-8, so Turkish
// letters are fine in it. An empty etiket marks a second line of the box above.
struct Kutu {
    const char* kolon;
    const char* etiket;
    // Must not be smaller than the column: setText cuts longer text to this length, and saving
    // would write the cut text back.
    int uzunluk;
};

// Captions and column sizes of the boxes, in table order.
const Kutu kKutular[] = {
    {"firmaadi", "Firma Adı", 100},         {"firmaunvan", "Firma Unvan", 200},
    {"firmaunvan2", "", 200},               {"firmadonem", "Firma Dönem", 20},
    {"firmaadres1", "Adres", 200},          {"firmaadres2", "", 200},
    {"firmasemt", "Semt", 50},              {"firmail", "iL", 50},
    {"firmaulke", "Ülke", 50},              {"firmatelno", "Telefon", 30},
    {"firmafaxno", "Fax", 30},              {"firmaemail", "E-Mail", 100},
    {"firmaweb", "Web Sitesi", 100},        {"firmavergino", "Vergi No", 20},
    {"firmavergidairesi", "Vergi Dairesi", 100}, {"firmaefaturaid", "e-fatura Id", 100},
    {"firmaefaturaresim", "e-fatura ek", 500}, {"firmaefaturaimg", "e-fatura jpg", 500},
};

// Default for opd. A cancelled dialog gives an empty string, which the two button handlers take as
// "keep the present path".
QString dosyaSec(QWidget* parent)
{
    return QFileDialog::getOpenFileName(parent, QString(), QString(),
                                        QStringLiteral("Resim ve belgeler (*.jpg *.jpeg *.png *.bmp *.gif *.pdf "
                                                       "*.xml *.xslt *.txt);;Tüm dosyalar (*)"));
}

} // namespace

TFrmFirmaBilgileri::TFrmFirmaBilgileri(QWidget* parent)
    : QDialog(parent, kDiyalogCercevesi), opd(&dosyaSec)
{
    setObjectName(QStringLiteral("FrmFirmaBilgileri"));
    setWindowTitle(QStringLiteral("Firma Bilgileri"));
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("Firma Bilgileri"), this);
    group->setObjectName(QStringLiteral("cxGroupBox1"));
    outer->addWidget(group);
    auto* grid = new QGridLayout(group);
    int row = 0;
    EdtfirmaKodu = new QLineEdit(group);
    EdtfirmaKodu->setObjectName(QStringLiteral("EdtfirmaKodu"));
    // Display only: reading and saving use Dm->glbFirmaKodu as the key, not this text.
    EdtfirmaKodu->setEnabled(false);
    grid->addWidget(new QLabel(QStringLiteral("Firma Kodu"), group), row, 0);
    grid->addWidget(EdtfirmaKodu, row++, 1);
    for (const Kutu& k : kKutular) {
        const QString kolon = QString::fromLatin1(k.kolon);
        auto* e = new QLineEdit(group);
        e->setMaxLength(k.uzunluk);
        kutular.insert(kolon, e);
        grid->addWidget(new QLabel(QString::fromUtf8(k.etiket), group), row, 0);
        // These two columns must stay in kKutular: EdtResim, EdtImg and their buttons get their
        // values only in this branch, and the connections at the end of the constructor use the
        // buttons.
        if (kolon == QLatin1String("firmaefaturaresim") || kolon == QLatin1String("firmaefaturaimg")) {
            const bool resim = kolon == QLatin1String("firmaefaturaresim");
            e->setObjectName(resim ? QStringLiteral("EdtResim") : QStringLiteral("EdtImg"));
            auto* b = new QToolButton(group);
            b->setText(QStringLiteral("..."));
            b->setObjectName(resim ? QStringLiteral("BtnResim") : QStringLiteral("BtnImg"));
            auto* h = new QHBoxLayout;
            h->addWidget(e);
            h->addWidget(b);
            grid->addLayout(h, row++, 1);
            (resim ? EdtResim : EdtImg) = e;
            (resim ? BtnResim : BtnImg) = b;
        } else {
            e->setObjectName(QStringLiteral("Edt") + kolon);
            grid->addWidget(e, row++, 1);
        }
    }
    auto* buttons = new QHBoxLayout;
    cxButton1 = new QPushButton(QStringLiteral("Kaydet"), group);
    cxButton1->setObjectName(QStringLiteral("cxButton1"));
    // Qt makes push buttons in a dialog auto-default, so without this Enter in an edit could
    // trigger a save.
    cxButton1->setAutoDefault(false);
    cxButton2 = new QPushButton(QStringLiteral("Vazgeç"), group);
    cxButton2->setObjectName(QStringLiteral("cxButton2"));
    cxButton2->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(cxButton1);
    buttons->addWidget(cxButton2);
    grid->addLayout(buttons, row, 0, 1, 2);

    connectGuarded(cxButton1, &QPushButton::clicked, this, [this] { cxButton1Click(); });
    connectGuarded(cxButton2, &QPushButton::clicked, this, [this] { cxButton2Click(); });
    connectGuarded(BtnResim, &QToolButton::clicked, this, [this] { EdtResimPropertiesButtonClick(); });
    connectGuarded(BtnImg, &QToolButton::clicked, this, [this] { EdtImgPropertiesButtonClick(); });
}

void TFrmFirmaBilgileri::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when the window is
    // restored. Loading again then would overwrite what the user has typed.
    if (!e->spontaneous())
        guarded([this] { FormShow(); });
}

void TFrmFirmaBilgileri::FormShow()
{
    ekranOrtasina(this);
    EdtfirmaKodu->setText(Dm->glbFirmaKodu);
    const QMap<QString, QString> row = FirmaBilgileriService(*Dm).oku(Dm->glbFirmaKodu);
    // Without a row for the company the map is empty and the edits keep their content.
    for (auto it = kutular.cbegin(); it != kutular.cend(); ++it)
        if (row.contains(it.key()))
            it.value()->setText(row.value(it.key()));
    // Only an empty period gets a proposal, the year of the date that BirAyArtir returns for
    // GetSqlDate. It is just text in the box until the user saves.
    QLineEdit* donem = kutular.value(QStringLiteral("firmadonem"));
    if (donem->text().isEmpty())
        donem->setText(QString::number(TDm::BirAyArtir(TDm::GetSqlDate()).year()));
    // Every load starts from "TR" again, whatever language an earlier DilCevir left in oDil.
    oDil = QStringLiteral("TR");
    DilCevir();
    monitoreTasi(this, Dm->glbMonitorForm);
}

void TFrmFirmaBilgileri::DilCevir()
{
    oDil = captionsCevir(this, oDil);
}

void TFrmFirmaBilgileri::cxButton1Click()
{
    QMap<QString, QString> degerler;
    for (auto it = kutular.cbegin(); it != kutular.cend(); ++it)
        degerler.insert(it.key(), it.value()->text());
    // Set only after kaydet has returned. After a failure it stays false, so the dialog remains
    // open with the typed values and neither the caption nor the result code changes.
    bool kaydedildi = false;
    guarded(
        [&] {
            FirmaBilgileriService(*Dm).kaydet(Dm->glbFirmaKodu, degerler);
            kaydedildi = true;
        },
        QStringLiteral("Kayıt Tamamlanamadı!"));
    if (!kaydedildi)
        return;
    Dialogs::showMessage(QStringLiteral("Kayıt İşlemi Başarıyla Tamamlandı"));
    // The main window is found by its object name, which depends on the layout in use. This has to
    // follow kaydet, because anaMenuBasligi builds the caption from the session values that kaydet
    // has just replaced. If no window matches, nothing happens.
    const QString menu = Dm->AnaMenuVersion == QLatin1String("v2") ? QStringLiteral("FrmAnaMenu1")
                                                                   : QStringLiteral("FrmAnaMenu");
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == menu)
            w->setWindowTitle(FirmaBilgileriService::anaMenuBasligi(*Dm));
    accept();
}

void TFrmFirmaBilgileri::cxButton2Click()
{
    reject();
}

// Only the path is taken over as text; the file is neither opened nor copied here, and the path
// reaches the table with the next save.
void TFrmFirmaBilgileri::EdtResimPropertiesButtonClick()
{
    const QString f = opd(this);
    if (!f.isEmpty())
        EdtResim->setText(f);
}

void TFrmFirmaBilgileri::EdtImgPropertiesButtonClick()
{
    const QString f = opd(this);
    if (!f.isEmpty())
        EdtImg->setText(f);
}

} // namespace talvo
