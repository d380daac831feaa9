#include "PublicSrc/PersonalData.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "PublicSrc/FramList.h"
#include "PublicSrc/Prompts.h"
#include "core/HeadPictures.h"
#include "core/Md5.h"

namespace hall {
namespace {

enum class Sub : uint16_t {
    LoginPassword = 101,
    BankPassword = 102,
    FaceAccepted = 120,
    SystemFace = 122,
    Individual = 152,
    Accepted = 500,
    Refused = 501,
};

constexpr uint16_t kNickNameBlock = 2;
constexpr size_t kMessageOffset = 4;

} // namespace

PersonalData::PersonalData()
{
    m_service.on(Sub::Accepted, std::bind_front(&PersonalData::operatesuccessResult, this));
    m_service.on(Sub::Refused, std::bind_front(&PersonalData::operatefailureResult, this));
    m_service.on(Sub::FaceAccepted, std::bind_front(&PersonalData::userFaceinfoResult, this));
}

void PersonalData::sendAlterIndividual(const std::string& nickName, uint8_t gender)
{
    m_pending = {.change = Change::Individual, .nickName = nickName, .gender = gender};
    // The server expects the block to be sized by the UTF-8 length, which is never too short.
    const size_t units = nickName.size() + 1;
    wire::Writer request = userRequest(75 + 2 * units, 1);
    request.u8(0, gender).u16(71, static_cast<uint16_t>(2 * units)).u16(73, kNickNameBlock).text(75, units, nickName);
    m_service.send(Sub::Individual, request);
}

void PersonalData::sendAlterloginPass(const std::string& oldPassword, const std::string& newPassword)
{
    sendPassword(Change::LoginPassword, oldPassword, newPassword);
}

void PersonalData::sendAlterBankPass(const std::string& oldPassword, const std::string& newPassword)
{
    sendPassword(Change::BankPassword, oldPassword, newPassword);
}

void PersonalData::sendPassword(Change change, const std::string& oldPassword, const std::string& newPassword)
{
    m_pending = {.change = change, .password = MD5Encrypt(newPassword)};
    wire::Writer request(136);
    request.u32(0, HallDataMgr::getInstance().userId).text(4, kPasswordUnits, m_pending.password);
    request.text(70, kPasswordUnits, MD5Encrypt(oldPassword));
    m_service.send(change == Change::LoginPassword ? Sub::LoginPassword : Sub::BankPassword, request);
}

void PersonalData::sendSystemFaceInfo(uint16_t index)
{
    m_pending = {};
    m_pendingPhoto.reset();
    m_service.send(Sub::SystemFace, userRequest(138, 2).u16(0, index));
}

void PersonalData::sendCustomFaceInfo(const engine::Image& photo)
{
    m_pending = {};
    m_pendingPhoto = photo.scaled(HeadPictures::kEdge, HeadPictures::kEdge);
    NetworkMgr::getInstance().sendCustomFaceInfo(*m_pendingPhoto);
}

void PersonalData::operatesuccessResult(wire::Reader in)
{
    closeWait();
    if (!in.requireAtLeast(kMessageOffset))
        return;
    m_service.close();
    showMessage(kSystemTitle, in.tailText(kMessageOffset));
    const Pending accepted = std::exchange(m_pending, {});
    apply(accepted);
    if (onAccepted)
        onAccepted(accepted.change);
}

void PersonalData::apply(const Pending& accepted)
{
    auto& data = HallDataMgr::getInstance();
    switch (accepted.change) {
    case Change::None:
        break;
    case Change::Individual:
        data.gender = accepted.gender;
        if (std::exchange(data.nickName, accepted.nickName) != accepted.nickName)
            announce(UserDataChange::NickName);
        break;
    case Change::LoginPassword:
        data.password = accepted.password;
        CFramList::getInstance().addAccountListWithString(data.account, data.password);
        break;
    case Change::BankPassword:
        data.bankPassword = accepted.password;
        break;
    }
}

void PersonalData::operatefailureResult(wire::Reader in)
{
    closeWait();
    if (!in.requireAtLeast(kMessageOffset))
        return;
    m_service.close();
    showMessage(kErrorTitle, in.tailText(kMessageOffset));
    m_pendingPhoto.reset();
    const Change refused = std::exchange(m_pending, {}).change;
    if (onRefused)
        onRefused(refused);
}

void PersonalData::userFaceinfoResult(wire::Reader in)
{
    closeWait();
    const uint16_t faceId = in.u16(0);
    const uint16_t customFaceId = in.u16(2);
    if (!in.ok())
        return;
    m_service.close();
    auto& data = HallDataMgr::getInstance();
    data.faceId = faceId;
    data.customFaceId = customFaceId;
    if (auto photo = std::exchange(m_pendingPhoto, std::nullopt))
        HeadPictures::getInstance().store(data.userId, std::move(*photo));
    announce(UserDataChange::HeadPicture);
}

} // namespace hall
