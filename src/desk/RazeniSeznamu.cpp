/*
 * Shares one Czech collator, built on the first call.
 */
#include "desk/RazeniSeznamu.h"

#include <QCollator>
#include <QLocale>

const QCollator& RazeniSeznamu() {
    static const QCollator razeni(QLocale(QLocale::Czech));
    return razeni;
}
