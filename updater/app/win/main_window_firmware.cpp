// The three firmware buttons of the main window: the controller firmware
// flow run against the window's log pages, boxes, progress bar and Cancel
// button, with the Windows network parts.
#include "app/win/main_window.h"

#include "app/win/form_upload_window.h"
#include "firmware/controller_update.h"
#include "firmware/win/windows_firmware_devices.h"

namespace zu {

void TSDIAppForm::UpdateControllerFirmware(ControllerCode controller) {
    if (!BeginOperation()) return;
    BeginUploadLog(controller);

    ControllerUpdateRequest request;
    request.Controller = controller;
    request.DeviceAddress = SelectedDeviceAddress(m_DeviceList);
    request.DeviceType = SelectedDeviceType();
    request.FileTypeCode = SelectedUploadTarget(m_DeviceList, controller);
    request.TargetName = SelectedUploadFileName(m_DeviceList, controller);
    request.BlockSize = static_cast<std::size_t>(m_Settings.SendBufferSize);
    request.LogTab = m_Options.LogTab;
    request.TypeCheck = m_Options.TypeCheck;
    request.NoCheck = m_Options.NoCheck;

    WindowsFirmwareDevices devices(m_BootLoaderLibrary, [this](const std::string& device, std::string& adapterText) {
        return FindAdapterForDevice(device.c_str(), &adapterText);
    });
    {
        FormUploadWindow window(*this);
        zu::UpdateControllerFirmware(request, window, devices);
    }
    EndUploadLog();
    m_CancelRequest = false;
    EndOperation();
}

}  // namespace zu
