target_sources(korvane_app PRIVATE
    ui/records/record_list_model.cpp ui/records/record_list_model.h)
