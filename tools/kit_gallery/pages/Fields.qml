import QtQuick
import Korvane.App

// The input field (plain, left-to-right with a filter, password) and the sliding tabs.
Column {
    spacing: 18
    width: 460

    AppField {
        width: parent.width
        label: "نام نمایشی"
        hint: "نامی که دیگران می‌بینند"
        icon: "person_rounded"
        maxLength: 50
    }
    AppField {
        width: parent.width
        label: "شماره‌ی موبایل"
        hint: "09121234567"
        icon: "phone_iphone_rounded"
        ltr: true
        maxLength: 14
        text: "+989121234567"
        filter: InputFilter {
            allowed: "0123456789۰۱۲۳۴۵۶۷۸۹+"
        }
    }
    AppField {
        width: parent.width
        label: "رمز عبور"
        icon: "lock_rounded"
        obscure: true
        ltr: true
        text: "secret"
        autofocus: true
    }
    SlidingTabs {
        width: parent.width
        labels: ["ایمیل", "موبایل", "استیم"]
        icons: ["mail_rounded", "phone_iphone_rounded", "sports_esports_rounded"]
        index: 2
        onChanged: i => index = i
    }
    SlidingTabs {
        width: parent.width
        labels: ["بازی‌ها", "فروشگاه"]
        index: 0
        onChanged: i => index = i
    }
}
