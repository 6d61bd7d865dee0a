page backdrop=rooms/room9 speaker=Name_Drovik term=Story_BG_BG9
  figure drovik1 smile x=-70 y=-180
  prop story/props/egg x=120 y=-175 scale=1.2
