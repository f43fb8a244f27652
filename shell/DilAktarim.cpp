/*
 * Reads a spreadsheet of words and their translations into a grid and, on request, hands the rows
 * to DilAktarimService. The path goes from EdtExcel through SheetReader into the table mt, which
 * the grid shows and BtnKaydetClick later reads. Reading runs in the window's own thread and lets
 * events through now and then, so clicks can arrive in the middle of it. m_reading and m_cancel
 * carry the state between those clicks and the loop.
 */
#include "shell/DilAktarim.h"

#include "core/Dm.h"
#include "platform/Dialogs.h"
#include "platform/GridView.h"
#include "platform/Guard.h"
#include "platform/MemTable.h"
#include "platform/SheetReader.h"
#include "shell/DilAktarimService.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

namespace talvo {

namespace {
// The order matters throughout: sheet column 0 goes to Kelime, 1 to TR and so on, and the rows
// given to the service keep the same order.
const char* const kFields[] = {"Kelime", "TR", "ENG", "FRA"};
constexpr int kWidth = 150;   // characters a cell keeps
} // namespace

TFDilAktarim::TFDilAktarim(QWidget* parent) : TFBaseForm(parent), mt(new MemTable(this))
{
    setObjectName(QStringLiteral("FDilAktarim"));
    setWindowTitle(QStringLiteral("Dil Aktarım"));
    resize(700, 450);
    for (const char* f : kFields)
        mt->addField(QLatin1String(f));

    auto* outer = new QVBoxLayout(cxGroupBox1);
    auto* top = new QHBoxLayout;
    EdtExcel = new QLineEdit(cxGroupBox1);
    EdtExcel->setObjectName(QStringLiteral("EdtExcel"));
    EdtExcelButton = new QToolButton(cxGroupBox1);
    EdtExcelButton->setObjectName(QStringLiteral("EdtExcelButton"));
    EdtExcelButton->setText(QStringLiteral("..."));
    BtnGoster = new QPushButton(QStringLiteral("GÖSTER"), cxGroupBox1);
    BtnGoster->setObjectName(QStringLiteral("BtnGoster"));
    pgBar = new QProgressBar(cxGroupBox1);
    pgBar->setObjectName(QStringLiteral("pgBar"));
    pgBar->setValue(0);
    BtnIptal = new QPushButton(QStringLiteral("İPTAL"), cxGroupBox1);
    BtnIptal->setObjectName(QStringLiteral("BtnIptal"));
    BtnIptal->setEnabled(false);
    top->addWidget(EdtExcel, 1);
    top->addWidget(EdtExcelButton);
    top->addWidget(BtnGoster);
    top->addWidget(pgBar, 1);
    top->addWidget(BtnIptal);
    outer->addLayout(top);
    dbgTV = new GridView(cxGroupBox1, QStringLiteral("dbgTV"));
    for (const char* f : kFields)
        dbgTV->addColumn(QStringLiteral("dbgTV") + QLatin1String(f), QLatin1String(f), QLatin1String(f), 160);
    dbgTV->setTable(mt);
    outer->addWidget(dbgTV, 1);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    BtnKaydet = new QPushButton(QStringLiteral("KAYDET"), cxGroupBox1);
    BtnKaydet->setObjectName(QStringLiteral("BtnKaydet"));
    BtnCikis = new QPushButton(QStringLiteral("ÇIKIŞ"), cxGroupBox1);
    BtnCikis->setObjectName(QStringLiteral("BtnCikis"));
    bar->addWidget(BtnKaydet);
    bar->addWidget(BtnCikis);
    outer->addLayout(bar);
    // Enter in the path field of a dialog would otherwise press one of these buttons.
    for (QPushButton* b : {BtnGoster, BtnIptal, BtnKaydet, BtnCikis})
        b->setAutoDefault(false);

    connectGuarded(EdtExcelButton, &QToolButton::clicked, this, [this] { EdtExcelPropertiesButtonClick(); });
    connectGuarded(BtnGoster, &QPushButton::clicked, this, [this] { BtnGosterClick(); });
    // Sets just the flag; the reading loop sees it and does the emptying itself.
    connectGuarded(BtnIptal, &QPushButton::clicked, this, [this] { m_cancel = true; });
    connectGuarded(BtnKaydet, &QPushButton::clicked, this, [this] { BtnKaydetClick(); },
                   QStringLiteral("Kayıt Tamamlanamadı!"));
    connectGuarded(BtnCikis, &QPushButton::clicked, this, [this] { close(); });
}

void TFDilAktarim::EdtExcelPropertiesButtonClick()
{
    // A chooseFile function, when set, takes the place of the file dialog. An empty answer, as
    // from a cancelled dialog, keeps the path already entered.
    const QString path = chooseFile ? chooseFile()
                                    : QFileDialog::getOpenFileName(this, QStringLiteral("Excel Dosyası"), QString(),
                                                                   QStringLiteral("Excel (*.xlsx *.xls)"));
    if (!path.isEmpty())
        EdtExcel->setText(path);
}

void TFDilAktarim::BtnGosterClick()
{
    // BtnGoster stays enabled while reading, so a second click can be delivered from inside the
    // loop; a nested import would clear the table the first one is still filling.
    if (m_reading)
        return;
    ExcelImport();
}

void TFDilAktarim::ExcelImport()
{
    pgBar->setValue(0);
    // the file is read whole first: a missing file or a broken sheet keeps the grid
    const auto sheet = SheetReader::open(EdtExcel->text().trimmed());
    const int n = sheet->rowCount();
    // A QProgressBar whose minimum and maximum are both 0 shows a busy animation, so an empty
    // sheet gets the range 0 to 1.
    pgBar->setMaximum(std::max(n, 1));
    mt->clear();
    // A cancel left over from an earlier run would stop this one at its first row.
    m_cancel = false;
    m_reading = true;
    BtnIptal->setEnabled(true);
    BtnKaydet->setEnabled(false);
    // Runs on each way out, including the cancel return and an exception. Were m_reading to stay
    // true, neither reading nor saving would work again in this window.
    const auto done = qScopeGuard([this] {
        m_reading = false;
        BtnIptal->setEnabled(false);
        BtnKaydet->setEnabled(true);
    });
    mt->beginUpdate();
    for (int r = 0; r < n; ++r) {
        QVariantList values;
        // Longer text is cut without a message: of 200 characters the first 150 are kept.
        for (int c = 0; c < 4; ++c)
            values << sheet->cell(r, c).left(kWidth);
        mt->appendRow(values);
        pgBar->setValue(r + 1);
        if (onRowRead)
            onRowRead(r);
        // Events are handled at rows 0, 200, 400 and so on, so a click on BtnIptal takes effect at
        // the next such row; handling them at each row would slow the reading.
        if (r % 200 == 0)
            QCoreApplication::processEvents();
        // Checked after the events, so a cancel just delivered stops at this row. This way out
        // needs its own endUpdate to match beginUpdate.
        if (m_cancel) {
            // nothing half-read is left to be saved
            mt->endUpdate();
            mt->clear();
            pgBar->setValue(0);
            return;
        }
    }
    mt->endUpdate();
}

void TFDilAktarim::BtnKaydetClick()
{
    // Without rows nothing is sent, so an empty grid cannot lead to a replace with an empty list.
    if (!Dm || mt->rowCount() == 0 || m_reading)
        return;
    QList<QStringList> rows;
    rows.reserve(mt->rowCount());
    for (int r = 0; r < mt->rowCount(); ++r) {
        QStringList row;
        // Taken from the table rather than from the file, so the shortened texts are what is
        // saved.
        for (const char* f : kFields)
            row << mt->value(r, QLatin1String(f)).toString();
        rows << row;
    }
    // The message shows the number that replace returns, which need not be the number of rows in
    // the grid.
    const int n = DilAktarimService(*Dm).replace(rows);
    Dialogs::showMessage(QString::number(n) + QStringLiteral(" Sayısında Kelimeler Yüklendi!"));
}

} // namespace talvo
