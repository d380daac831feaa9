// The web services of the hall: notices, bank statement, ranking and orders. Nothing is ever paid here.

#include "tests/standin/Operator.h"

namespace standin {
namespace {

constexpr std::string_view kNotices = R"({"data": {"notice": [
    {"date": "【公告】", "content": "欢迎来到游戏大厅，每日签到可领金币！"},
    {"date": "【提示】", "content": "把金币存入银行更安全，祝您游戏愉快。"}]}})";

std::string inQuotes(const std::string& text)
{
    std::string literal = "\"";
    for (const char letter : text)
        literal += letter == '"' || letter == '\\' ? std::string{'\\', letter} : std::string{letter};
    return literal + '"';
}

std::string jsonArray(const std::vector<std::string>& elements)
{
    std::string list;
    for (const std::string& element : elements)
        list += (list.empty() ? "" : ", ") + element;
    return "[" + list + "]";
}

std::string statement(const Account* account)
{
    const std::string now = std::to_string(std::time(nullptr)) + "000";
    std::vector<std::string> rows;
    for (const auto& [kind, amount, fee] : account ? account->statement : std::vector<BankEntry>()) {
        rows.insert(rows.begin(), R"({"CollectDate": "/Date()" + now + R"json()/", "TradeTypeDescription": )json" +
                                      inQuotes(kind) + R"(, "SwapScore": )" + std::to_string(amount) +
                                      R"(, "Revenue": )" + std::to_string(fee) + "}");
    }
    return R"({"data": {"list": )" + jsonArray(rows) + "}}";
}

const Account* askingAccount(Operator& servers, const WebRequest& request)
{
    return servers.accounts().byUserId(std::atoi(request.field("userid").c_str()));
}

WebReply order(const WebRequest& request)
{
    const std::string id = inQuotes("ORDER" + request.field("amount"));
    return {R"({"data": {"valid": true, "OrderID": )" + id + R"(, "prepay_id": "PREPAY"}})"};
}

WebReply mobileInterface(Operator& servers, const WebRequest& request)
{
    const std::string action = request.field("action");
    if (action == "getmobilenotice")
        return {std::string(kNotices)};
    if (action == "GetBankRecord")
        return {statement(askingAccount(servers, request))};
    if (action == "getpayrate")
        return {R"({"code": 0, "data": {"valid": true, "PayType": 0, "Rate": 1000}})"};
    if (action.starts_with("creatpayorderid"))
        return order(request);
    return {"no such action", "text/plain", 404};
}

WebReply ranking(Operator& servers, const WebRequest& request)
{
    std::vector<const Account*> richest;
    for (const Account& account : servers.accounts().all())
        richest.push_back(&account);
    std::ranges::stable_sort(richest, std::greater(), &Account::gold);
    const auto ownPlace = std::ranges::find(richest, askingAccount(servers, request)) - richest.begin() + 1;
    std::vector<std::string> rows{R"({"Rank": )" + std::to_string(ownPlace) + "}"};
    for (const Account* account : richest | std::views::take(20))
        rows.push_back(R"({"NickName": )" + inQuotes(account->nick) + R"(, "Score": )" + std::to_string(account->gold) +
                       "}");
    return {jsonArray(rows)};
}

const Service kHallWeb([](Operator& servers) {
    servers.onWeb("/WS/MobileInterface.ashx", std::bind_front(mobileInterface, std::ref(servers)));
    servers.onWeb("/WS/PhoneRank.ashx", std::bind_front(ranking, std::ref(servers)));
    servers.onWeb("/Pay/WeiXin/CreateOrder.ashx", order);
});

} // namespace
} // namespace standin
