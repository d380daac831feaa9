package com.tarvo.hall;

import com.tarvo.utils.QVHelper;

/** Stands in for the host activity. */
public final class AppActivity {
    public static native boolean nativeInit(String settingsFile);
    public static native boolean nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeDestroy();

    public static native void nativeQuitApp();
    public static native void UpdateConfirm();
    public static native void WXLoginSuccess(String account, String headUrl, String nickName, int gender);
    public static native void thirdLoginSuccess(String account, String headUrl, String nickName, int method);
    public static native void Login(int unused, String account, String password, String nickName);
    public static native void UserHeadChange(String path);
    public static native void getPayTypeSuccess();
    public static native void JFTPayResult(boolean paid);
    public static native void zhifubaoResult(boolean paid);
    public static native void weixinResult(boolean paid);

    public static String getMachineID() { return "abc"; }
    public static String getLocalHostIp() { return "10.0.0.7"; }
    public static void exitToOs() { Journal.note(); }
    public static boolean openphoto() { return true; }
    public static void checkVersion(String version, String url) { Journal.note(version, url); }
    public static void SureUpdate() { Journal.note(); }
    public static void wxlogin() { Journal.note(); }
    public static void thirdLogin() { Journal.note(); }
    public static void weixinconfig(String id, String secret, String merchant, String key) {
        Journal.note(id, secret, merchant, key);
    }
    public static void weixinShareConfig(String text, String advertUrl, String shareUrl, String gameId) {
        Journal.note(text, advertUrl, shareUrl, gameId);
    }
    public static void setShareTextContent(String text) { Journal.note(text); }
    public static void setShareImagePath(String path) { Journal.note(path); }
    public static void share() { Journal.note(); }
    public static void reSetShare() { Journal.note(); }
    public static void appShopPay(String order, int user, int amount) { Journal.note(order, user, amount); }
    public static boolean getPayTypeInstalled(int channel) {
        if (channel < 0)
            throw new IllegalArgumentException("no such channel");
        return channel == 3;
    }
    public static void payForType(int channel) { Journal.note(channel); }
    public static void getPayType(String order, String amount, String kind) { Journal.note(order, amount, kind); }
    public static void getPayType(String token) { Journal.note(token); }
    public static void ukPay(String url, String order) { Journal.note(url, order); }
    public static void HFBWXPay(String order, float amount, float rate) { Journal.note(order, amount, rate); }
    public static void HFBZFBPay(String order, float amount, float rate) { Journal.note(order, amount, rate); }
    public static void weixinpay(float amount, String order) { Journal.note(amount, order); }
    public static void zhifubaoConfig(String partner, String seller, String notifyUrl, String key) {
        Journal.note(partner, seller, notifyUrl, key);
    }
    public static void zhifubaopay(float amount, String order, String product) { Journal.note(amount, order, product); }

    public static void load(String library) { System.load(library); }

    /** Calls every reply entry from a thread of Java's own. */
    public static void sendReplies() throws InterruptedException {
        Thread thread = new Thread(() -> {
            QVHelper.nativeDidPickImgFinish("/相册/a.png");
            nativeQuitApp();
            UpdateConfirm();
            WXLoginSuccess("wx1", "http://head/1", "小明😀", 1);
            thirdLoginSuccess("ch1", null, "小红", 7);
            Login(0, "alice", "口令", "爱丽丝");
            UserHeadChange("/b.png");
            getPayTypeSuccess();
            JFTPayResult(true);
            zhifubaoResult(false);
            weixinResult(true);
        });
        thread.start();
        thread.join();
    }
}
