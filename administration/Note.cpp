/*
 * Shows the logged-in user's notes in a read-only grid and edits a single note in a modal dialog.
 * The list keeps its rows in `mt`, which Yenile refills from NoteService by the state of the check
 * boxes; adding and editing both go through duzenle and differ only in the id they pass. The
 * dialog loads its note when shown, saves it through NoteService and sets `yenilenecek` on the
 * list it finds through TFNote::acik(). The list looks at that flag once the dialog has closed and
 * then reloads itself.
 */
#include "administration/Note.h"

#include "administration/NoteService.h"
#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/Errors.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "shell/Screens.h"

#include <QCheckBox>
#include <QCursor>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo {

namespace {
const QString kSinif = QStringLiteral("TFNote");
const QString kIslem = QStringLiteral("İşlem başarısız.");
// Does not own the window: the QPointer turns null by itself when the window is destroyed, so
// acik() does not hand out a dangling pointer. It holds the window constructed last.
QPointer<TFNote> s_acik;
} // namespace

TFNote::TFNote(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FNote"));
    setWindowTitle(QStringLiteral("Note"));
    s_acik = this;
    // The field order is a contract: Yenile appends its values in this order, and seciliId and
    // dbgTVCellDblClick read the id as column 0.
    mt.addField(QStringLiteral("Id"), QMetaType(QMetaType::Int));
    mt.addField(QStringLiteral("Tarih"), QMetaType(QMetaType::QDateTime));
    mt.addField(QStringLiteral("Baslik"));
    mt.addField(QStringLiteral("Metin"));
    mt.addField(QStringLiteral("Aktif"), QMetaType(QMetaType::Bool));
    mt.setDisplayFormat(QStringLiteral("Tarih"), QStringLiteral("dd.MM.yyyy"));

    auto* l = new QVBoxLayout(cxGroupBox1);
    auto* ust = new QHBoxLayout;
    chkBugun = new QCheckBox(QStringLiteral("Bugunkü Notlar"), cxGroupBox1);
    chkBugun->setObjectName(QStringLiteral("chkBugun"));
    chkTum = new QCheckBox(QStringLiteral("Tüm Notlar"), cxGroupBox1);
    chkTum->setObjectName(QStringLiteral("chkTum"));
    chkPasif = new QCheckBox(QStringLiteral("Pasif Notlar"), cxGroupBox1);
    chkPasif->setObjectName(QStringLiteral("chkPasif"));
    BtnTamam = new QPushButton(QStringLiteral("Yenile"), cxGroupBox1);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    for (QWidget* w : std::initializer_list<QWidget*>{chkBugun, chkTum, chkPasif})
        ust->addWidget(w);
    ust->addStretch(1);
    ust->addWidget(BtnTamam);
    ust->addWidget(BtnCikis);
    l->addLayout(ust);

    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    dbgTV->addColumn(QStringLiteral("dbgTVId"), QStringLiteral("Id"), QStringLiteral("Id"), 50)->setVisible(false);
    dbgTV->addColumn(QStringLiteral("dbgTVTarih"), QStringLiteral("Tarih"), QStringLiteral("Tarih"), 90);
    dbgTV->addColumn(QStringLiteral("dbgTVBaslik"), QStringLiteral("Baslik"), QStringLiteral("Başlık"), 180);
    dbgTV->addColumn(QStringLiteral("dbgTVMetin"), QStringLiteral("Metin"), QStringLiteral("Metin"), 320);
    dbgTV->addColumn(QStringLiteral("dbgTVAktif"), QStringLiteral("Aktif"), QStringLiteral("Aktif"), 50);
    dbgTV->setTable(&mt);
    dbgTV->setEditable(false);
    l->addWidget(dbgTV, 1);

    pmEkle = new QMenu(this);
    pmEkle->setObjectName(QStringLiteral("pmEkle"));
    QAction* ekle = pmEkle->addAction(QStringLiteral("Ekle"));
    ekle->setObjectName(QStringLiteral("Ekle2"));
    pmSatir = new QMenu(this);
    pmSatir->setObjectName(QStringLiteral("pmSatir"));
    QAction* duzenle = pmSatir->addAction(QStringLiteral("Düzenle"));
    duzenle->setObjectName(QStringLiteral("Dzenle1"));
    QAction* sil = pmSatir->addAction(QStringLiteral("Sil"));
    sil->setObjectName(QStringLiteral("Sil1"));
    dbgTV->setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in widget coordinates and popup wants screen ones. This menu only adds;
    // editing and deleting are reached by double-clicking a row.
    connect(dbgTV, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { pmEkle->popup(dbgTV->mapToGlobal(p)); });

    connectGuarded(ekle, &QAction::triggered, this, [this] { Ekle2Click(); });
    connectGuarded(duzenle, &QAction::triggered, this, [this] { Dzenle1Click(); });
    connectGuarded(sil, &QAction::triggered, this, [this] { Sil1Click(); });
    connectGuarded(dbgTV, &GridView::rowDoubleClicked, this, [this](int row) { dbgTVCellDblClick(row); });
    // Qt sends clicked for the user's action but not for setChecked, so clearing the other box
    // does not start a second reload. Ticking chkTum while chkBugun is ticked unticks chkBugun,
    // and a single Yenile then reads with `bugun` false.
    connectGuarded(chkBugun, &QCheckBox::clicked, this, [this] {
        if (chkBugun->isChecked())
            chkTum->setChecked(false);
        Yenile();
    });
    connectGuarded(chkTum, &QCheckBox::clicked, this, [this] {
        if (chkTum->isChecked())
            chkBugun->setChecked(false);
        Yenile();
    });
    connectGuarded(chkPasif, &QCheckBox::clicked, this, [this] { Yenile(); });
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { Yenile(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });

    // Ticked by code, so no clicked signal and no query follow; the first load comes from
    // FormShow.
    chkBugun->setChecked(true);
    resize(760, 480);
    izgaraDuzeni(dbgTV, QStringLiteral("Note"));
}

TFNote::~TFNote()
{
    // `mt` is a member and dies before the base class deletes the child widgets, so the grid has
    // to let go of the table first.
    dbgTV->setTable(nullptr);
    Screens::releaseInstance(kSinif, this);
}

TFNote* TFNote::acik()
{
    return s_acik.data();
}

void TFNote::FormShow()
{
    TFBaseForm::FormShow();
    // Yenile dereferences Dm, so without it the window opens with an empty grid.
    if (!Dm)
        return;
    izgaraDuzenleriniOku();
    guarded([this] { Yenile(); });
}

// The query runs before the table is touched: if liste throws, the old rows stay. chkPasif swaps
// the active notes for the passive ones instead of adding them, and chkTum is not passed on, since
// it acts by unticking chkBugun.
void TFNote::Yenile()
{
    const auto notlar = NoteService(*Dm).liste(Dm->glbKullaniciAdi, chkBugun->isChecked(), chkPasif->isChecked());
    mt.beginUpdate();
    mt.clear();
    for (const auto& n : notlar)
        mt.appendRow(QVariantList{n.id, QDateTime(n.tarih, QTime()), n.baslik, n.metin, n.aktif});
    mt.endUpdate();
}

// Returns 0 when no row is current. Callers have to test for it, because duzenle(0) would open the
// editor for a new note.
int TFNote::seciliId() const
{
    const int row = dbgTV->currentRow();
    return row >= 0 && row < mt.rowCount() ? mt.value(row, 0).toInt() : 0;
}

// Id 0 leaves the editor empty for a new note, a larger id makes it load that note. DefaultNoteId
// has to be set before exec, because the editor's FormShow reads it.
void TFNote::duzenle(int id)
{
    yenilenecek = false;
    TFNoteEkleDuzenle f(this);
    f.DefaultNoteId = id;
    f.exec();
    if (yenilenecek) {
        Yenile();
        yenilenecek = false;
    }
}

void TFNote::Ekle2Click()
{
    duzenle(0);
}

void TFNote::Dzenle1Click()
{
    if (const int id = seciliId(); id > 0)
        duzenle(id);
}

void TFNote::Sil1Click()
{
    const int id = seciliId();
    if (id <= 0)
        return;
    guarded([&] { NoteService(*Dm).sil(id); }, kIslem);
    // Reads the list again instead of taking the row out of `mt`, so the grid shows what is
    // stored.
    Yenile();
}

// The clicked row becomes current before the menu opens: popup returns at once, and the menu's
// actions find their note later through seciliId.
void TFNote::dbgTVCellDblClick(int row)
{
    if (row < 0 || row >= mt.rowCount() || mt.value(row, 0).toInt() < 1)
        return;
    dbgTV->setCurrentRow(row);
    pmSatir->popup(QCursor::pos());
}

TFNoteEkleDuzenle::TFNoteEkleDuzenle(QWidget* parent) : TFBaseForm(parent)
{
    setObjectName(QStringLiteral("FNoteEkleDuzenle"));
    setWindowTitle(QStringLiteral("Note Ekle/Düzenle"));
    auto* l = new QVBoxLayout(cxGroupBox1);
    auto* form = new QFormLayout;
    EdtTarih = new QDateEdit(TDm::GetSqlDate(), cxGroupBox1);
    EdtTarih->setObjectName(QStringLiteral("EdtTarih"));
    EdtTarih->setCalendarPopup(true);
    EdtTarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    EdtBaslik = new QLineEdit(cxGroupBox1);
    EdtBaslik->setObjectName(QStringLiteral("EdtBaslik"));
    EdtBaslik->setMaxLength(100);
    EdtMetin = new QPlainTextEdit(cxGroupBox1);
    EdtMetin->setObjectName(QStringLiteral("EdtMetin"));
    chkAktif = new QCheckBox(QStringLiteral("AKTIF"), cxGroupBox1);
    chkAktif->setObjectName(QStringLiteral("chkAktif"));
    form->addRow(QStringLiteral("TARIH"), EdtTarih);
    form->addRow(QStringLiteral("BASLIK"), EdtBaslik);
    form->addRow(QStringLiteral("METIN"), EdtMetin);
    form->addRow(QString(), chkAktif);
    l->addLayout(form, 1);
    auto* d = new QHBoxLayout;
    d->addStretch(1);
    BtnTamam = new QPushButton(QStringLiteral("Tamam"), cxGroupBox1);
    BtnTamam->setObjectName(QStringLiteral("BtnTamam"));
    BtnCikis = new QPushButton(QStringLiteral("Çıkış"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    d->addWidget(BtnTamam);
    d->addWidget(BtnCikis);
    l->addLayout(d);
    connectGuarded(BtnTamam, &QPushButton::clicked, this, [this] { BtnTamamClick(); });
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { BtnCikisClick(); });
    resize(420, 320);
}

void TFNoteEkleDuzenle::FormShow()
{
    TFBaseForm::FormShow();
    if (DefaultNoteId <= 0 || !Dm)
        return;
    guarded([this] {
        const auto n = NoteService(*Dm).oku(DefaultNoteId);
        // The date can be invalid when the row has none or when oku finds no note; the date set in
        // the constructor then stays.
        if (n.tarih.isValid())
            EdtTarih->setDate(n.tarih);
        EdtBaslik->setText(n.baslik);
        EdtMetin->setPlainText(n.metin);
        chkAktif->setChecked(n.aktif);
    });
}

void TFNoteEkleDuzenle::BtnTamamClick()
{
    const QDate tarih = EdtTarih->date();
    if (tarih.isValid() && tarih < TDm::GetSqlDate())
        Dialogs::showMessage(QStringLiteral("Eski Tarihe Kayıt Girilemez!"));
    // Set before the save, so the list also reloads when the save fails and the user then leaves
    // with BtnCikis. With no list open, acik() gives nullptr and the save simply goes on.
    if (TFNote* liste = TFNote::acik())
        liste->yenilenecek = true;
    NoteService::Not n{DefaultNoteId, tarih, EdtBaslik->text(), EdtMetin->toPlainText(), chkAktif->isChecked()};
    // With id 0 kaydet inserts and returns the new id; any other id comes back unchanged. After an
    // Error the dialog stays open with the input, as accept is reached only once the save has gone
    // through.
    try {
        DefaultNoteId = NoteService(*Dm).kaydet(Dm->glbKullaniciAdi, n);
    } catch (const Error& e) {
        Dialogs::showError(kIslem, e);
        return;
    }
    accept();
}

void TFNoteEkleDuzenle::BtnCikisClick()
{
    reject();
}

} // namespace talvo
