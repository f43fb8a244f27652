#pragma once
// One account's debit, credit and difference per calendar month in one display currency.
#include "core/IleriBildirimler.h"
#include "shell/BaseForm.h"

#include <QString>
#include <memory>

namespace talvo {

class TFCariBakiyeAylik : public TFBaseForm {
    Q_OBJECT
    Q_PROPERTY(QString carino MEMBER carino)
    Q_PROPERTY(QString pb MEMBER pb)
public:
    explicit TFCariBakiyeAylik(QWidget* parent = nullptr);
    ~TFCariBakiyeAylik() override;

    QString carino;
    QString pb;

    void BtnYazdirClick();
    void BtnCikisClick();

    GridView* dbgTV = nullptr;
    MemTable* AnaSorgu() const { return m_anaSorgu.get(); }

protected:
    void FormShow() override;

private:
    std::unique_ptr<MemTable> m_anaSorgu;
};

} // namespace talvo
