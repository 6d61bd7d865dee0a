page backdrop=rooms/room21 speaker=Name_Hermit term=Story_BG_BG21
  figure proxy blink x=-125 y=-150 scale=0.9
  figure drovik1 worried x=125 y=-175 scale=0.9 flip
