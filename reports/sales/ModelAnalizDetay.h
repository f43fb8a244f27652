#pragma once
// The sales detail of one model: sales less returns per depot, day, account, stock code and
// currency, grouped as the user arranges it, with the layout kept per user.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <memory>

namespace talvo {

class TFModelAnalizEkraniDetay : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString ModelKod MEMBER ModelKod)
public:
    explicit TFModelAnalizEkraniDetay(QWidget* parent = nullptr);
    ~TFModelAnalizEkraniDetay() override;

    QString ModelKod;
    GridView* dbgTV = nullptr;
    MemTable& mt() { return *m_mt; }

protected:
    void FormShow() override;

private:
    std::unique_ptr<MemTable> m_mt;
};

} // namespace talvo
