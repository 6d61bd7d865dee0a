page backdrop=rooms/room7 speaker=Name_Drovik term=Story_BG_BG7
  figure drovik4 deadpan x=30 y=-180
  prop story/props/umbrella x=-130 y=-170 scale=1.1
