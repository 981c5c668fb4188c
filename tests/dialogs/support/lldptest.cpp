#include "lldptest.h"

void LldpTest::SetUp() {
    DialogTest::SetUp();
    main_ = std::make_unique<QMainWindow>();
    main_->setWindowTitle(QStringLiteral("127.0.0.1"));
}

void LldpTest::TearDown() {
    dialog_.reset();
    main_.reset();
    DialogTest::TearDown();
}

std::string LldpTest::Lldp(const std::string& suffix, const std::string& typeAndValue) {
    return "1.0.8802.1.1.2.1." + suffix + " " + typeAndValue;
}
