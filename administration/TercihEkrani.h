#pragma once
// The frame both preference screens share: "TAMAM" saves, "DÜZENLE" hidden, the pages in
// `pg`, loading on show (a screen that cannot load does not open) and the window place in
// its Forms.ini section.
#include "core/IleriBildirimler.h"
#include "shell/RaporDialog.h"

namespace talvo {

class TFTercihEkrani : public TFBaseRaporDialog {
    Q_OBJECT
public:
    TFTercihEkrani(QWidget* parent, const QString& formsIniBolumu);

    // Fills the screen; false keeps it closed (its message shown already).
    virtual bool Yukle() = 0;

    QTabWidget* pg = nullptr;

protected:
    void FormShow() override;
    void FormClose() override;

    static QComboBox* liste(QWidget* parent, const QString& name, const QStringList& items);
    // A routing grid: Nitelik read-only, Veri editable, no rows added or deleted.
    static GridView* yonlendirmeIzgarasi(QWidget* parent, const QString& name, MemTable* mt);

private:
    QString m_bolum;
};

// A screen whose loading failed closes as soon as it is shown.
void acilmasin(QDialog* d);

} // namespace talvo
