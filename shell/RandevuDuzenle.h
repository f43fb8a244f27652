#pragma once
// The appointment editor of the agenda: subject, all-day flag, start and end, label colour,
// location, description and reminder time.
#include "core/IleriBildirimler.h"
#include "shell/AjandaService.h"

#include <QColor>
#include <QDialog>

class QDateTimeEdit;

namespace talvo {

class TFrmRandevu : public QDialog {
    Q_OBJECT
public:
    explicit TFrmRandevu(QWidget* parent = nullptr);

    void yukle(const Randevu& r);
    // The edited appointment: the loaded one with the fields of the form.
    Randevu randevu() const;

    // Label colours by Label index (0: none).
    static QStringList etiketAdlari();
    static QColor etiketRengi(int label);

    QLineEdit *EdtKonu = nullptr, *EdtYer = nullptr;
    QCheckBox *CbTumGun = nullptr, *CbHatirlat = nullptr;
    QDateTimeEdit *EdtBaslangic = nullptr, *EdtBitis = nullptr, *EdtHatirlatma = nullptr;
    QComboBox* CbEtiket = nullptr;
    QPlainTextEdit* MemAciklama = nullptr;
    QPushButton *BtnTamam = nullptr, *BtnIptal = nullptr;

private:
    void tamam();
    Randevu m_randevu;
};

} // namespace talvo
