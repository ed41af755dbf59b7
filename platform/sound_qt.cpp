// Sound cues through Qt Multimedia. Each cue is a WAV file in the resources; the effects are
// made on first use and kept, so later cues start at once. Playing never waits on the audio
// device: without one the effect simply stays silent.
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/services.h"

namespace формы {

namespace {

QString Ресурс_звука(const QString& имя) { return QStringLiteral(":/assets/sounds/%1.wav").arg(имя); }

class Звук_Qt : public Источник_звука {
public:
    Звук_Qt() : тихо_(qEnvironmentVariable("ORTIVEL_SILENT") == QLatin1String("1")) {}

    ~Звук_Qt() override {
        // The effects belong to the application object; when it is already gone, so are they.
        for (const QPointer<QSoundEffect>& эффект : std::as_const(эффекты_))
            delete эффект.data();
    }

    void Играть(const QString& имя) override {
        if (тихо_ || !QCoreApplication::instance()) return;
        QSoundEffect* эффект = Эффект(Файл_звука(имя));
        if (звучащий_ && звучащий_ != эффект) звучащий_->stop();
        эффект->stop();
        эффект->play();   // plays when loaded; loading runs in the background
        звучащий_ = эффект;
    }

private:
    QSoundEffect* Эффект(const QString& файл) {
        QPointer<QSoundEffect>& эффект = эффекты_[файл];
        if (!эффект) {
            эффект = new QSoundEffect(QCoreApplication::instance());
            эффект->setSource(QUrl(QStringLiteral("qrc") + файл));
        }
        return эффект;
    }

    bool тихо_;
    QHash<QString, QPointer<QSoundEffect>> эффекты_;
    QPointer<QSoundEffect> звучащий_;
};

}  // namespace

QString Файл_звука(const QString& имя) {
    const QString файл = Ресурс_звука(имя);
    if (!имя.isEmpty() && !имя.contains(QLatin1Char('/')) && QFile::exists(файл)) return файл;
    return Ресурс_звука(QStringLiteral("default"));
}

std::unique_ptr<Источник_звука> Создать_звук_Qt() { return std::make_unique<Звук_Qt>(); }

}  // namespace формы
