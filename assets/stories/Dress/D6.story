page backdrop=story/backdrops/night_street speaker=Name_Drovik term=Story_Dress_D6
  figure drovik6 sleepy x=30 y=-185 scale=1.05
