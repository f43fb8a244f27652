/*
 * Edits the quality control rows stored for a kind (CbCins) and a code (cbKalipKod). Choosing a
 * kind loads its codes and the element names the grid offers, choosing a code loads its rows, and
 * BtnTamam saves the rows under the kind and the code then in the box. In between the rows live in
 * the memory table mtKK, while KaliteKalipService is created afresh for each step that reads or
 * writes. Changing the element of a row pulls in that element's defaults, which m_dolduruluyor
 * holds back while the dialog itself fills the table.
 */
#include "production/KaliteKalip.h"

#include "core/Bicimler.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "production/KaliteKalipService.h"
#include "products/CinsNitelikleri.h"
#include "shell/FormAraclari.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace talvo {

TFKaliteKalip::TFKaliteKalip(QWidget* parent) : QDialog(parent), m_mt(std::make_unique<MemTable>())
{
    setObjectName(QStringLiteral("FKaliteKalip"));
    setWindowTitle(QStringLiteral("Kalite Kontrol Kalıplar"));
    setFixedSize(720, 460);
    auto* root = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    root->addLayout(g);
    CbCins = new QComboBox(this);
    CbCins->setObjectName(QStringLiteral("CbCins"));
    cbKalipKod = new QComboBox(this);
    cbKalipKod->setObjectName(QStringLiteral("cbKalipKod"));
    cbKalipKod->setEditable(true);
    // The box is editable so that a new code can be typed. NoInsert keeps Enter from adding that
    // text to the list before it has been saved.
    cbKalipKod->setInsertPolicy(QComboBox::NoInsert);
    g->addWidget(new QLabel(QStringLiteral("Cins"), this), 0, 0);
    g->addWidget(CbCins, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Kalıplar"), this), 1, 0);
    g->addWidget(cbKalipKod, 1, 1);
    BtnCinsNitelik = adliButon(this, "BtnCinsNitelik", QStringLiteral("Nitelikler"));
    BtnTamam = adliButon(this, "BtnTamam", QStringLiteral("Tamam"));
    BtnCikis = adliButon(this, "BtnCikis", QStringLiteral("Çıkış"));
    g->addWidget(BtnCinsNitelik, 0, 2);

    // m_mt owns the table and mtKK is a plain pointer to it. The order of the fields matters:
    // cbKalipKodPropertiesCloseUp appends its rows by position.
    mtKK = m_mt.get();
    mtKK->addField(QStringLiteral("UnsurAdi"));
    mtKK->addField(QStringLiteral("Varsayilan"), QMetaType(QMetaType::Int), bicim::kTam);
    mtKK->addField(QStringLiteral("Birim"));
    mtKK->addField(QStringLiteral("Zorunlu"), QMetaType(QMetaType::Bool));
    mtKK->addField(QStringLiteral("Minimum"), QMetaType(QMetaType::Int), bicim::kTam);
    mtKK->addField(QStringLiteral("Maximum"), QMetaType(QMetaType::Int), bicim::kTam);
    dbgTV = new GridView(this, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVKKUnsurAdi"), QStringLiteral("UnsurAdi"), QStringLiteral("Unsur"), 180);
    dbgTV->addColumn(QStringLiteral("dbgTVKKVarsayilan"), QStringLiteral("Varsayilan"), QStringLiteral("Varsayılan"), 80);
    dbgTV->addColumn(QStringLiteral("dbgTVKKBirim"), QStringLiteral("Birim"), QStringLiteral("Birim"), 80)
        ->setPickList({QStringLiteral("Kg"), QStringLiteral("Metre"), QStringLiteral("Adet"), QStringLiteral("Mm"),
                       QStringLiteral("Cm")});
    dbgTV->addColumn(QStringLiteral("dbgTVKKZorunlu"), QStringLiteral("Zorunlu"), QStringLiteral("Zorunlu"), 70);
    dbgTV->addColumn(QStringLiteral("dbgTVKKMinimum"), QStringLiteral("Minimum"), QStringLiteral("Minimum"), 80);
    dbgTV->addColumn(QStringLiteral("dbgTVKKMaximum"), QStringLiteral("Maximum"), QStringLiteral("Maximum"), 80);
    dbgTV->setTable(mtKK);
    dbgTV->setEditable(true);
    dbgTV->setInsertAllowed(true);
    dbgTV->setDeleteAllowed(true);
    // Gives a row added by hand real zeros and false instead of empty values; the element and the
    // unit stay blank for the user.
    dbgTV->setNewRowDefaults([] {
        return QVariantMap{{QStringLiteral("Varsayilan"), 0},
                           {QStringLiteral("Zorunlu"), false},
                           {QStringLiteral("Minimum"), 0},
                           {QStringLiteral("Maximum"), 0}};
    });
    root->addWidget(dbgTV, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BtnTamam);
    alt->addWidget(BtnCikis);
    root->addLayout(alt);

    // The signal also comes for the columns unsurDegisti writes itself, hence the test of the
    // field name. This is a plain connect, so guarded has to stand inside: an exception must not
    // escape from a slot into Qt.
    connect(mtKK, &MemTable::valueChanged, this, [this](int row, int field) {
        if (mtKK->field(field).name == QLatin1String("UnsurAdi"))
            guarded([&] { unsurDegisti(row); });
    });
    // activated follows a choice by the user and not a change made by code, so refilling the boxes
    // does not start these handlers.
    connectGuarded(CbCins, &QComboBox::activated, this, [this] { CbCinsPropertiesCloseUp(); });
    connectGuarded(cbKalipKod, &QComboBox::activated, this, [this] { cbKalipKodPropertiesCloseUp(); });
    connectGuarded(cbKalipKod->lineEdit(), &QLineEdit::editingFinished, this, [this] { cbKalipKodExit(); });
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCinsNitelik, &QPushButton::clicked, this, [this] { BtnCinsNitelikClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

TFKaliteKalip::~TFKaliteKalip()
{
    // The grid is a child widget and is deleted by the base class destructor, after the member
    // m_mt has already freed the table. Detaching here keeps the grid from holding a dangling
    // pointer.
    dbgTV->setTable(nullptr);
}

void TFKaliteKalip::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A dialog gets a show event each time it is shown again; the flag lets FormShow run once, so
    // a later one does not clear the chosen kind.
    if (!m_gosterildi) {
        m_gosterildi = true;
        guarded([this] { FormShow(); });
    }
}

void TFKaliteKalip::FormShow()
{
    CbCins->clear();
    CbCins->addItems(KaliteKalipService(*Dm).cinsler());
    // QComboBox selects the first entry when an empty box is filled. With -1 no kind is chosen,
    // and BtnTamam does nothing until there is one.
    CbCins->setCurrentIndex(-1);
}

// Codes, element names and rows all depend on the kind and are replaced together; rows left over
// from the previous kind could otherwise be saved under the new one.
void TFKaliteKalip::CbCinsPropertiesCloseUp()
{
    const QString cins = CbCins->currentText().trimmed();
    KaliteKalipService sv(*Dm);
    cbKalipKod->clear();
    cbKalipKod->addItems(sv.kaliplar(cins));
    cbKalipKod->setCurrentIndex(-1);
    cbKalipKod->setEditText(QString());
    dbgTV->columnByName(QStringLiteral("dbgTVKKUnsurAdi"))->setPickList(sv.unsurlar(cins));
    mtKK->clear();
}

void TFKaliteKalip::cbKalipKodPropertiesCloseUp()
{
    // Fetched before the table is cleared, so a failing query leaves the grid as it was.
    const QList<KaliteKalipSatiri> satirlar =
        KaliteKalipService(*Dm).satirlar(CbCins->currentText().trimmed(), cbKalipKod->currentText());
    // Without the flag, a change signal for UnsurAdi during the fill would overwrite the stored
    // values with the element's defaults. The scope guard resets it even when an exception leaves
    // the method.
    m_dolduruluyor = true;
    const auto son = qScopeGuard([this] { m_dolduruluyor = false; });
    mtKK->beginUpdate();
    mtKK->clear();
    for (const KaliteKalipSatiri& s : satirlar)
        mtKK->appendRow(QVariantList{s.unsur, s.varsayilan, s.birim, s.zorunlu, s.minimum, s.maksimum});
    mtKK->endUpdate();
}

// Only an emptied code clears the rows. Typing another code keeps them, which lets a loaded set be
// saved under a new name.
void TFKaliteKalip::cbKalipKodExit()
{
    if (cbKalipKod->currentText().trimmed().isEmpty())
        mtKK->clear();
}

void TFKaliteKalip::unsurDegisti(int row)
{
    if (m_dolduruluyor)
        return;
    const QString unsur = mtKK->value(row, QStringLiteral("UnsurAdi")).toString();
    if (unsur.trimmed().isEmpty())
        return;
    // Looked up before the row is changed, so an error leaves its values alone. Afterwards the
    // defaults replace whatever the five other columns held, including values typed by hand.
    const KaliteKalipSatiri s = KaliteKalipService(*Dm).varsayilan(CbCins->currentText().trimmed(), unsur);
    m_dolduruluyor = true;
    const auto son = qScopeGuard([this] { m_dolduruluyor = false; });
    mtKK->setValue(row, QStringLiteral("Varsayilan"), s.varsayilan);
    mtKK->setValue(row, QStringLiteral("Birim"), s.birim);
    mtKK->setValue(row, QStringLiteral("Zorunlu"), s.zorunlu);
    mtKK->setValue(row, QStringLiteral("Minimum"), s.minimum);
    mtKK->setValue(row, QStringLiteral("Maximum"), s.maksimum);
}

void TFKaliteKalip::BtnTamamClick()
{
    const QString cins = CbCins->currentText().trimmed(), kalip = cbKalipKod->currentText().trimmed();
    if (cins.isEmpty() || kalip.isEmpty())
        return;
    // Brings an edit still open in the grid into mtKK, so it must come before the rows are
    // collected. If the grid refuses, nothing is saved.
    if (!dbgTV->postRow())
        return;
    QList<KaliteKalipSatiri> satirlar;
    // r is a row number of mtKK, taken in the order the grid shows, and the list for saving keeps
    // that order.
    for (int r : dbgTV->displayedRows()) {
        KaliteKalipSatiri s;
        s.unsur = mtKK->value(r, QStringLiteral("UnsurAdi")).toString();
        s.varsayilan = mtKK->value(r, QStringLiteral("Varsayilan")).toInt();
        s.birim = mtKK->value(r, QStringLiteral("Birim")).toString();
        s.zorunlu = mtKK->value(r, QStringLiteral("Zorunlu")).toBool();
        s.minimum = mtKK->value(r, QStringLiteral("Minimum")).toInt();
        s.maksimum = mtKK->value(r, QStringLiteral("Maximum")).toInt();
        satirlar << s;
    }
    // When the save fails, the rows stay in the grid for another try, and neither the message nor
    // the refill below runs.
    if (!kayitYap([&] { KaliteKalipService(*Dm).kaydet(cins, kalip, satirlar); }))
        return;
    Dialogs::showMessage(QStringLiteral("Kayıt Başarılı"));
    // the list offers a code saved under a new name from now on
    const QStringList kodlar = KaliteKalipService(*Dm).kaliplar(cins);
    // Keeps the refill silent, as clear and addItems change the current index and text along the
    // way.
    const QSignalBlocker b(cbKalipKod);
    cbKalipKod->clear();
    cbKalipKod->addItems(kodlar);
    // indexOf gives -1 if the list lacks the code exactly as typed; setting the text afterwards
    // shows the saved code in that case too.
    cbKalipKod->setCurrentIndex(int(kodlar.indexOf(kalip)));
    cbKalipKod->setEditText(kalip);
}

void TFKaliteKalip::BtnCinsNitelikClick()
{
    const QString cins = CbCins->currentText().trimmed();
    if (cins.isEmpty())
        return;
    // Both fields have to be set before exec, which blocks until the window closes, so the object
    // can live on the stack. The box holds a single text per kind, which serves as code and as
    // title.
    TFCinsNitelikleri f(this);
    f.CinsKod = cins;
    f.CinsUnvan = cins;
    f.exec();
}

} // namespace talvo
